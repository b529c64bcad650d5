// The presentation toolbar on its own, on headless services.
#include "core/app/window/presentation_toolbar.h"

#include <gtest/gtest.h>

#include "headless/headless_window.h"
#include "virtual_services.h"

namespace glimmer::test {
namespace {

struct ToolbarRig : VirtualServices {
  HeadlessWindow window{{640, 480}, {}};
  HeadlessMessageBoxes messages{log};
  HeadlessShell shell{log};
  SaverServices services = with(window, messages, shell);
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
