#include "core/platform/desktop_wallpaper.h"

#include <system_error>

namespace glimmer {

std::filesystem::path wallpaperFileIn(const std::filesystem::path& folder) {
  // A folder that cannot be made is met when the file is written, with its reason.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / "Screen Saver Wallpaper.bmp";
}

}  // namespace glimmer
