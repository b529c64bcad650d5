#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/app/saver_main.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/picture_format.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "core/system/atomic_file_write.h"

namespace glimmer {
namespace {

constexpr std::string_view WallpaperNote = "Setting this picture as wallpaper";

// The item's extension as stored (".BMP", ".rle"), compared without regard to ASCII letter case
// as the item's kind is. Files of the wallpaper's own format are kept as they are, so the wallpaper
// keeps their resolution, palette and compression.
bool isWallpaperFormat(std::string_view extension) {
  const PictureFormat format = pictureFormatForDottedExtension(extension);
  return format.known() && format->isWallpaperFormat;
}

// Replaced only once the new file is complete: a desktop never shows half a wallpaper.
void writeWallpaperFile(const std::filesystem::path& itemFile, const std::string& extension,
                        const std::filesystem::path& wallpaperFile) {
  std::vector<std::uint8_t> bytes;
  if (isWallpaperFormat(extension)) {
    bytes = readPictureFile(itemFile);
  } else {
    PictureResult loaded = loadPictureFile(itemFile);
    if (!loaded) throw std::runtime_error(loaded.error());
    bytes = encodeBmp(loaded.value().bitmap);
  }
  std::filesystem::create_directories(wallpaperFile.parent_path());
  writeFileAtomically(wallpaperFile, bytes);
}

}  // namespace

void TSSWindow::SetCurrentImageAsWallpaper() {
  const std::int32_t index = composer_ ? composer_->CurrentImageIndex : -1;
  if (index < 0 || index >= itemCount()) return;
  presenter_.drawNote(WallpaperNote, 0);
  const TItemRecord& item = package_->items[static_cast<std::size_t>(index)];
  const auto itemFile = tempFilePath(tempFolder_, "SSWIMG", item.Extension);
  const auto wallpaperFile = services_.wallpaper.wallpaperFile();
  try {
    if (!ExtractRecordFile(*package_, item, itemFile))
      throw std::runtime_error("the picture cannot be extracted");
    writeWallpaperFile(itemFile, item.Extension, wallpaperFile);
    deleteTempFile(itemFile);
    const auto mode =
        package_->trailer.Stretch == 1 ? WallpaperMode::Stretched : WallpaperMode::Centered;
    const bool desktopUpdated = services_.wallpaper.SetWallpaper(wallpaperFile, mode);
    if (!desktopUpdated)
      presenter_.drawNote("The picture was saved as " + wallpaperFile.string(), 1);
    services_.events.wallpaperSet(wallpaperFile, desktopUpdated);
  } catch (const std::exception& error) {
    deleteTempFile(itemFile);
    presenter_.drawNote(std::string("The wallpaper could not be saved: ") + error.what(), 1);
  }
}

}  // namespace glimmer
