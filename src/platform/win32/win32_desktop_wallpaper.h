#pragma once

#include "core/platform/desktop_wallpaper.h"

namespace glimmer {

// The wallpaper on Windows: the user's "Control Panel\Desktop" values, then the system's
// wallpaper call, which applies them and tells every window.
class Win32DesktopWallpaper final : public DesktopWallpaper {
 public:
  // "Screen Saver Wallpaper.bmp" in Glimmerbox below the user's local application data
  // (%LOCALAPPDATA%); the folder is created. Not the Windows folder: ordinary users cannot write
  // there.
  std::filesystem::path wallpaperFile() override;
  // Writes "Wallpaper", "TileWallpaper", "WallpaperStyle" ("0" centred, "2" stretched),
  // "WallpaperOriginX" and "WallpaperOriginY" as strings, then SystemParametersInfoW with
  // SPI_SETDESKWALLPAPER. False when a value cannot be written or the system refuses the file.
  bool SetWallpaper(const std::filesystem::path& file, WallpaperMode mode) override;
};

}  // namespace glimmer
