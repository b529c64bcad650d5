#pragma once

#include "core/platform/desktop_wallpaper.h"

namespace glimmer {

// The wallpaper on Linux: the file lives in the user's data folder, and GNOME's background
// setting (through gsettings, when it is installed) points at it.
class LinuxDesktopWallpaper final : public DesktopWallpaper {
 public:
  // $XDG_DATA_HOME/glimmer/Screen Saver Wallpaper.bmp (~/.local/share without XDG_DATA_HOME);
  // the folder is created.
  std::filesystem::path wallpaperFile() override;
  // False when gsettings is not on PATH or setting the picture or its placement fails or hangs.
  bool SetWallpaper(const std::filesystem::path& file, WallpaperMode mode) override;
};

// A GVariant text literal of the string, as gsettings parses its values.
std::string gvariantStringLiteral(std::string_view text);

}  // namespace glimmer
