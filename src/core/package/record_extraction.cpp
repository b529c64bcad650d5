#include "core/package/record_extraction.h"

#include <system_error>

#include "core/package/room_for_file.h"

namespace glimmer {

ExtractionRequest extractionRequestFor(const SaverPackage& package, const EmbeddedData& record,
                                       const std::filesystem::path& target) {
  ExtractionRequest request;
  request.source = package.path;
  request.target = target;
  request.packed = record.isPacked();
  request.storedSize = record.PackedSize;
  request.dataSize = record.DataSize;
  request.position = package.packageStart() + record.DataOffset;
  return request;
}

bool ExtractRecordFile(const SaverPackage& package, const EmbeddedData& record,
                       const std::filesystem::path& target) noexcept {
  ExtractionRequest request;
  try {
    request = extractionRequestFor(package, record, target);
  } catch (...) {
    return false;
  }
  return ExtractEmbeddedFile(request);
}

bool ExtractItemFile(const SaverPackage& package, const EmbeddedData& record,
                     const std::filesystem::path& target) {
  try {
    extractEmbeddedFileOrThrow(extractionRequestFor(package, record, target));
    return true;
  } catch (const NoRoomForFile&) {
    throw;
  } catch (...) {
    return false;
  }
}

void deleteTempFile(const std::filesystem::path& path) noexcept {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace glimmer
