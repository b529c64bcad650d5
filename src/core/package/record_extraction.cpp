#include "core/package/record_extraction.h"

#include <system_error>

#include "core/package/extraction.h"

namespace glimmer {

bool ExtractRecordFile(const SaverPackage& package, const EmbeddedData& record,
                       const std::filesystem::path& target) noexcept {
  ExtractionRequest request;
  try {
    request.source = package.path;
    request.target = target;
  } catch (...) {
    return false;
  }
  request.packed = record.isPacked();
  request.storedSize = record.PackedSize;
  request.dataSize = record.DataSize;
  request.position = package.packageStart() + record.DataOffset;
  return ExtractEmbeddedFile(request);
}

void deleteTempFile(const std::filesystem::path& path) noexcept {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace glimmer
