#include "core/slideshow/load_mask.h"

#include <string_view>

#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/package/stored_picture_formats.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_loader.h"

namespace glimmer {

void LoadMask(const SaverPackage& package, std::int32_t index, const std::string& tempFolder,
              Bitmap32& target) noexcept {
  try {
    target = Bitmap32();
    if (index < 0 || static_cast<std::size_t>(index) >= package.masks.size()) return;
    const TMaskRecord& mask = package.masks[static_cast<std::size_t>(index)];
    // Never readable: not written out only to be refused; the mask then hides the picture.
    if (beyondAnyPictureFile(mask.DataSize)) return;
    const auto file = tempFilePath(tempFolder, "SSMASK", maskFileExtension(mask.Format));
    ExtractRecordFile(package, mask, file);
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
