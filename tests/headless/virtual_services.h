#pragma once

#include <optional>

#include "core/app/saver_services.h"
#include "core/platform/unavailable_media.h"
#include "core/settings/memory_settings_store.h"
#include "headless/event_log.h"
#include "headless/headless_dispatcher.h"
#include "headless/headless_services.h"
#include "headless/virtual_timers.h"

namespace glimmer::test {

// The services a main window runs on, headless and on virtual time, but for the window, the
// message boxes and the shell, which each test picks to watch what it needs.
struct VirtualServices {
  SaverServices with(SaverWindow& window, MessageBoxes& messages, Shell& shell,
                     ScreenSaverHost* host = nullptr) {
    return {window, timers,    dispatcher, clock, messages,   settings, desktop,
            shell,  wallpaper, log,        media, moviePanel, flash,    host};
  }

  VirtualTickClock clock;
  EventLog log{clock, std::nullopt};
  VirtualTimers timers{clock};
  HeadlessDispatcher dispatcher;
  MemorySettingsStore settings;
  HeadlessDesktop desktop;
  HeadlessWallpaper wallpaper;
  UnavailableMediaPlayers media;
  HiddenMoviePanel moviePanel;
  UnavailableFlashPlayers flash;
};

}  // namespace glimmer::test
