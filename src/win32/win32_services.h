#pragma once

#include <windows.h>

#include <memory>

#include "core/platform/desktop_capture.h"
#include "core/platform/desktop_wallpaper.h"
#include "core/platform/flash_player.h"
#include "core/platform/media_player.h"
#include "core/platform/movie_panel.h"
#include "core/platform/settings_store.h"
#include "core/platform/shell.h"

namespace glimmer {

// The system services of a Windows run, made in one place so that each can be exchanged for
// its Windows implementation without touching the front end.
struct Win32PlatformServices {
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Shell> shell;
  std::unique_ptr<DesktopWallpaper> wallpaper;
  std::unique_ptr<DesktopCapture> desktop;
  std::unique_ptr<MediaPlayerFactory> media;
  std::unique_ptr<MoviePanel> moviePanel;
  std::unique_ptr<FlashPlayerFactory> flash;
};

// Made on the UI thread, once the main window exists: the movie panel is its child and the media
// players report through the UI thread's message loop.
Win32PlatformServices makeWin32PlatformServices(HWND mainWindow);

}  // namespace glimmer
