#pragma once

#include "core/events/saver_events.h"
#include "core/platform/desktop_capture.h"
#include "core/platform/desktop_wallpaper.h"
#include "core/platform/flash_player.h"
#include "core/platform/media_player.h"
#include "core/platform/message_boxes.h"
#include "core/platform/movie_panel.h"
#include "core/platform/saver_timer.h"
#include "core/platform/saver_window.h"
#include "core/platform/screen_saver_host.h"
#include "core/platform/settings_store.h"
#include "core/platform/shell.h"
#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/windows/exit_banner_window.h"

namespace glimmer {

class TaskbarHook;

// The platform facilities the main window runs on, all given when it is made: nothing can be
// set too late. A front end owns them and keeps them alive for as long as the main window exists.
struct SaverServices {
  SaverWindow& window;
  TimerFactory& timers;
  UiDispatcher& ui;
  TickClock& clock;
  MessageBoxes& messages;
  SettingsStore& settings;
  DesktopCapture& desktop;
  Shell& shell;
  DesktopWallpaper& wallpaper;
  SaverEvents& events;
  MediaPlayerFactory& media;
  MoviePanel& moviePanel;
  FlashPlayerFactory& flash;
  // The system's screen-saver host; without one the Linux host (no-ops).
  ScreenSaverHost* host = nullptr;
  // The desktop's taskbar around the close of a finished video (Windows only).
  TaskbarHook* taskbar = nullptr;
  // The window of the exit banner; without one the banner is only reported.
  ExitBannerWindow* exitBanner = nullptr;
};

}  // namespace glimmer
