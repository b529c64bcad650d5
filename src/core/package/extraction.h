#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace glimmer {

// One embedded file to write out. Sizes and positions come from the package and are not trusted.
struct ExtractionRequest {
  std::filesystem::path source;
  std::filesystem::path target;
  bool packed = false;
  std::int64_t storedSize = 0;  // packed: bytes of zlib stream to read
  std::int64_t dataSize = 0;    // packed: most bytes written; as is: bytes to copy, 0 = to the end
  std::int64_t position = 0;    // absolute position in the source
  // Set from another thread to end a long extraction early; it then fails (nothing is noted).
  const std::atomic<bool>* stop = nullptr;
};

inline constexpr std::size_t ExtractionChunkSize = 512 * 1024;

// Writes the embedded file to the target, replacing it. Reports nothing: after a failure the
// target does not exist, and the loader that opens it next deals with that. A file that does not
// fit the target folder's free space with a reserve (see requireRoomFor) is not written at all.
// Failures of the target folder (no room, full, not writable) are noted in TempFolderTrouble. The
// target only ever appears complete: the data goes to a temporary name beside it and is renamed
// into place. Returns whether the file was written, for callers and tests that care.
bool ExtractEmbeddedFile(const ExtractionRequest& request) noexcept;

using EmbeddedDataSink = std::function<void(std::span<const std::uint8_t>)>;

// Reads the embedded file as the extraction does, handing it to `sink` piece by piece instead of
// writing it: throws DamagedPackage wherever the extraction would fail, so a check can tell
// whether the runtime could read a record without writing it anywhere.
void readEmbeddedData(const ExtractionRequest& request, const EmbeddedDataSink& sink);

// The same for tools that must tell the failures apart: throws DamagedPackage when the package
// data cannot be read (outside the file, a damaged stream), NoRoomForFile when the file does not
// fit the free space, and std::system_error naming the target when the target cannot be written.
// The target is missing after each.
void extractEmbeddedFileOrThrow(const ExtractionRequest& request);

}  // namespace glimmer
