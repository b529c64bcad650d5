#include "win32/win32_services.h"

#include "platform/win32/gdi_desktop_capture.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_desktop_wallpaper.h"
#include "platform/win32/win32_shell.h"
#include "win32/mci_media_player_factory.h"
#include "win32/win32_movie_panel.h"

namespace glimmer {

// The Flash player has no Windows implementation yet: Flash items end as failed movie starts.
Win32PlatformServices makeWin32PlatformServices(HWND mainWindow) {
  return {std::make_unique<RegistrySettingsStore>(),  std::make_unique<Win32Shell>(),
          std::make_unique<Win32DesktopWallpaper>(),  std::make_unique<GdiDesktopCapture>(),
          std::make_unique<MciMediaPlayerFactory>(),  std::make_unique<Win32MoviePanel>(mainWindow),
          std::make_unique<UnavailableFlashPlayers>()};
}

}  // namespace glimmer
