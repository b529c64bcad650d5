#include "win32/win32_services.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "core/platform/unavailable_media.h"
#include "core/settings/file_settings_store.h"

namespace glimmer {
namespace {

// Interim services until the registry, the shell, the wallpaper and the screen copy have their
// Windows implementations: the settings live in files under the user's application data, and
// links, programs, the wallpaper and the desktop picture do nothing.

std::filesystem::path settingsFolder() {
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  std::filesystem::path base =
      appData != nullptr ? std::filesystem::path(appData) : std::filesystem::temp_directory_path();
  return base / "Glimmer";
}

class InertShell final : public Shell {
 public:
  void openUrl(const std::string&) override {}
  void startProgram(const std::filesystem::path&, const std::vector<std::string>&) override {}
};

class InertWallpaper final : public DesktopWallpaper {
 public:
  std::filesystem::path wallpaperFile() override {
    return std::filesystem::temp_directory_path() / "Glimmer Wallpaper.bmp";
  }
  bool SetWallpaper(const std::filesystem::path&, WallpaperMode) override { return false; }
};

class InertDesktopCapture final : public DesktopCapture {
 public:
  void CaptureDesktop(Bitmap32&) override {}
};

}  // namespace

Win32PlatformServices makeWin32PlatformServices() {
  return {std::make_unique<FileSettingsStore>(settingsFolder()), std::make_unique<InertShell>(),
          std::make_unique<InertWallpaper>(), std::make_unique<InertDesktopCapture>(),
          std::make_unique<UnavailableMediaPlayers>(), std::make_unique<HiddenMoviePanel>()};
}

}  // namespace glimmer
