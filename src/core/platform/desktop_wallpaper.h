#pragma once

#include <filesystem>

namespace glimmer {

enum class WallpaperMode { Centered = 1, Stretched = 2 };

// The wallpaper file in `folder`, which is made when missing: the one name every system's
// wallpaper file has.
std::filesystem::path wallpaperFileIn(const std::filesystem::path& folder);

// The desktop's wallpaper setting.
class DesktopWallpaper {
 public:
  virtual ~DesktopWallpaper() = default;
  // Where the wallpaper file is written (one file, overwritten each time).
  virtual std::filesystem::path wallpaperFile() = 0;
  // Points the desktop at the file. False when this desktop has no setting the program knows;
  // the file is then left for the user to pick up.
  virtual bool SetWallpaper(const std::filesystem::path& file, WallpaperMode mode) = 0;
};

}  // namespace glimmer
