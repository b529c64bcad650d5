#include "win32/win32_services.h"

#include "core/platform/unavailable_media.h"
#include "platform/win32/gdi_desktop_capture.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_desktop_wallpaper.h"
#include "platform/win32/win32_shell.h"

namespace glimmer {

// Media devices, the movie panel and the Flash player have no Windows implementation yet: music
// stays silent and movie items end as failed starts.
Win32PlatformServices makeWin32PlatformServices() {
  return {std::make_unique<RegistrySettingsStore>(),   std::make_unique<Win32Shell>(),
          std::make_unique<Win32DesktopWallpaper>(),   std::make_unique<GdiDesktopCapture>(),
          std::make_unique<UnavailableMediaPlayers>(), std::make_unique<HiddenMoviePanel>(),
          std::make_unique<UnavailableFlashPlayers>()};
}

}  // namespace glimmer
