#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/app/saver_main.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {
namespace {

constexpr std::string_view WallpaperNote = "Setting this picture as wallpaper";

// The item's extension as stored (".BMP", ".rle"), compared without regard to ASCII letter case
// as the item's kind is. Bitmap files of every flavour are kept as they are, so the wallpaper keeps
// their resolution, palette and compression.
bool isBitmapFileExtension(std::string_view extension) {
  std::string upper(extension);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper == ".BMP" || upper == ".RLE" || upper == ".DIB";
}

// Replaces the file only once the new one is complete.
void writeFileAtomically(const std::filesystem::path& target,
                         const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(target.parent_path());
  auto partial = target;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, target);
}

void writeWallpaperFile(const std::filesystem::path& itemFile, const std::string& extension,
                        const std::filesystem::path& wallpaperFile) {
  if (isBitmapFileExtension(extension)) {
    std::filesystem::create_directories(wallpaperFile.parent_path());
    std::filesystem::copy_file(itemFile, wallpaperFile,
                               std::filesystem::copy_options::overwrite_existing);
    return;
  }
  PictureResult loaded = loadPictureFile(itemFile);
  if (!loaded) throw std::runtime_error(loaded.error());
  Bitmap32& picture = loaded.value().bitmap;
  writeFileAtomically(wallpaperFile, encodeBmp(picture));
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
