#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/graphics/bitmap32.h"
#include "core/package/saver_package.h"

namespace glimmer {

// Fills `target` with mask picture number `index`, every pixel opaque (only the blue byte counts
// as the mask's strength). The mask is extracted to "SSMASK.bmp", ".png" or ".gif" by its format
// in the temporary folder and deleted again. Any failure leaves `target` empty.
void LoadMask(const SaverPackage& package, std::int32_t index, const std::string& tempFolder,
              Bitmap32& target) noexcept;

// Where mask `index` is extracted to; nothing for a mask that is not there or never readable
// (it is not written out only to be refused).
std::optional<std::filesystem::path> maskFilePath(const SaverPackage& package, std::int32_t index,
                                                  const std::string& tempFolder);

// The second half of LoadMask, for a mask already extracted to `file`: loads and deletes it.
void LoadMaskFile(const std::filesystem::path& file, Bitmap32& target) noexcept;

}  // namespace glimmer
