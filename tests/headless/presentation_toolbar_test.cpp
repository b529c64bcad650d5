// The presentation toolbar on its own, on headless services.
#include "core/app/window/presentation_toolbar.h"

#include <gtest/gtest.h>

#include "core/platform/unavailable_media.h"
#include "core/settings/memory_settings_store.h"
#include "headless/event_log.h"
#include "headless/headless_dispatcher.h"
#include "headless/headless_services.h"
#include "headless/headless_window.h"
#include "headless/virtual_timers.h"

namespace glimmer::test {
namespace {

struct ToolbarRig {
  VirtualTickClock clock;
  EventLog log{clock, std::nullopt};
  VirtualTimers timers{clock};
  HeadlessDispatcher dispatcher;
  HeadlessWindow window{{640, 480}, {}};
  HeadlessMessageBoxes messages{log};
  MemorySettingsStore settings;
  HeadlessDesktop desktop;
  HeadlessShell shell{log};
  HeadlessWallpaper wallpaper;
  UnavailableMediaPlayers media;
  HiddenMoviePanel moviePanel;
  UnavailableFlashPlayers flash;
  SaverServices services{window, timers,    dispatcher, clock, messages,   settings, desktop,
                         shell,  wallpaper, log,        media, moviePanel, flash};
  int hideTicks = 0;
  PresentationToolbar toolbar{services, [this] { ++hideTicks; }};
};

TEST(PresentationToolbar, TheHideTimerHidesTheToolbarOnlyOnceTheCursorHasLeftIt) {
  ToolbarRig rig;
  const Rect bounds = rig.toolbar.bounds();
  ASSERT_GT(bounds.width(), 0);
  struct Case {
    const char* name;
    Point cursor;
    bool hidden;
  };
  const Case cases[] = {
      {"on the toolbar", {bounds.left, bounds.top}, false},
      {"on its last pixel", {bounds.right - 1, bounds.bottom - 1}, false},
      {"just right of it", {bounds.right, bounds.top}, true},
      {"far away", {0, 0}, true},
  };
  for (const Case& c : cases) {
    rig.toolbar.show();
    rig.clock.advanceTo(*rig.timers.nextDue());
    rig.timers.fireDue();
    ASSERT_EQ(rig.hideTicks, 1) << c.name;
    rig.hideTicks = 0;
    rig.window.moveCursor(c.cursor);
    EXPECT_EQ(rig.toolbar.hideUnlessPointed(), c.hidden) << c.name;
    EXPECT_FALSE(rig.timers.nextDue()) << c.name << ": the timer runs once per showing";
  }
}

TEST(PresentationToolbar, PlayAndPauseSwitchThePlayingState) {
  ToolbarRig rig;
  EXPECT_TRUE(rig.toolbar.PresentationPlaying());
  rig.toolbar.pause();
  EXPECT_FALSE(rig.toolbar.PresentationPlaying());
  rig.toolbar.play();
  EXPECT_TRUE(rig.toolbar.PresentationPlaying());
}

}  // namespace
}  // namespace glimmer::test
