#include "core/slideshow/load_mask.h"

#include <string_view>

#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/package/stored_picture_formats.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_loader.h"

namespace glimmer {

std::optional<std::filesystem::path> maskFilePath(const SaverPackage& package, std::int32_t index,
                                                  const std::string& tempFolder) {
  if (index < 0 || static_cast<std::size_t>(index) >= package.masks.size()) return std::nullopt;
  const TMaskRecord& mask = package.masks[static_cast<std::size_t>(index)];
  if (beyondAnyPictureFile(mask.DataSize)) return std::nullopt;
  return tempFilePath(tempFolder, "SSMASK", maskFileExtension(mask.Format));
}

void LoadMask(const SaverPackage& package, std::int32_t index, const std::string& tempFolder,
              Bitmap32& target) noexcept {
  try {
    target = Bitmap32();
    const auto file = maskFilePath(package, index, tempFolder);
    // A mask never readable leaves the target empty: the mask then hides the picture.
    if (!file) return;
    ExtractRecordFile(package, package.masks[static_cast<std::size_t>(index)], *file);
    LoadMaskFile(*file, target);
  } catch (...) {
    target = Bitmap32();
  }
}

void LoadMaskFile(const std::filesystem::path& file, Bitmap32& target) noexcept {
  try {
    target = Bitmap32();
    PictureResult loaded = loadPictureFile(file);
    deleteTempFile(file);
    if (!loaded) return;
    target = std::move(loaded.value().bitmap);
    setAllAlphaOpaque(target);
  } catch (...) {
    target = Bitmap32();
  }
}

}  // namespace glimmer
