#pragma once

#include <filesystem>

#include "core/package/extraction.h"
#include "core/package/package_records.h"
#include "core/package/saver_package.h"

namespace glimmer {

// What writes the embedded file of a record (placed from the package start) to `target`.
ExtractionRequest extractionRequestFor(const SaverPackage& package, const EmbeddedData& record,
                                       const std::filesystem::path& target);

// Writes the embedded file of an item, mask or enter-sound record (placed from the package start)
// to `target`. Returns whether the file was written; on failure the target does not exist.
bool ExtractRecordFile(const SaverPackage& package, const EmbeddedData& record,
                       const std::filesystem::path& target) noexcept;

// The same for an item that is left out when it cannot be had: throws NoRoomForFile, naming the
// file and the sizes, when it does not fit the free space; other failures return false.
bool ExtractItemFile(const SaverPackage& package, const EmbeddedData& record,
                     const std::filesystem::path& target);

// Removes a temporary file; a missing file or a refused removal is not an error.
void deleteTempFile(const std::filesystem::path& path) noexcept;

}  // namespace glimmer
