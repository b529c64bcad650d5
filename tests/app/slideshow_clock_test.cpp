/*
 * Checks how long each slide stays and when the slideshow timer may run. packageOf builds a
 * package with a common time and one item per extension, and a SlideshowMoment describes the
 * current item and whatever may hold the show. armAtStart covers the first arming, while
 * setIntervalForItem followed by enableUnlessHeld covers the step after an item. The tests read
 * the timer's interval and enabled state and never let it tick.
 */
#include "core/app/window/slideshow_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/idle_timers.h"

namespace glimmer {
namespace {

using test::IdleTimers;

// The items get no time of their own, so the package's seconds apply until a test sets
// ItemSeconds.
SaverPackage packageOf(std::int32_t seconds, const std::vector<std::string>& extensions) {
  SaverPackage package;
  package.trailer.Seconds = seconds;
  for (const std::string& extension : extensions) {
    TItemRecord item;
    item.Extension = extension;
    package.items.push_back(item);
  }
  return package;
}

TEST(SlideshowClock, AnItemsOwnSecondsWinAndHugeValuesDoNotWrap) {
  SaverPackage package = packageOf(7, {".PNG", ".PNG"});
  package.items[1].ItemSeconds = 3;
  constexpr auto Largest = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  struct Case {
    std::int32_t packageSeconds;
    std::int32_t current;
    std::uint32_t expectedMs;
  };
  // The largest package time, 2147483647 s, times 1000 no longer fits in 32 bits, so it must be
  // widened before multiplying and then limited to Largest. A current item of -1 or 2 lies outside
  // the two items and must not be used as an index.
  const Case cases[] = {
      {7, 0, 7000},                                            // the package's time
      {7, 1, 3000},                                            // the item's own time
      {7, -1, 7000},                                           // no current item yet
      {7, 2, 7000},                                            // beyond the items
      {std::numeric_limits<std::int32_t>::max(), 0, Largest},  // clamped, not wrapped
      {-5, 0, 0},                                              // never negative
  };
  for (const Case& c : cases) {
    package.trailer.Seconds = c.packageSeconds;
    EXPECT_EQ(SlideshowClock::itemIntervalMs(package, c.current), c.expectedMs)
        << c.packageSeconds << "s, item " << c.current;
  }
}

TEST(SlideshowClock, TheFirstArmingFollowsTheStartRules) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    bool desktopStart;
    SlideshowMoment moment;
    bool enabled;
    std::uint32_t interval;
  };
  // The moment's fields are the current item, a playing video, a running transition and a pause.
  // The package time is 4 s, so 5000 in the video and no-item rows means that the item's time was
  // not taken over; a lone picture or a pause takes it but leaves the timer off.
  const Case cases[] = {
      {"two items count the item's time", {".PNG", ".PNG"}, false, {0}, true, 4000},
      {"a lone picture is not repeated", {".PNG"}, false, {0}, false, 4000},
      {"a lone Flash movie is restarted", {".SWF"}, false, {0}, true, 4000},
      {"a desktop start ticks at once, even for one item", {".PNG"}, true, {0}, true, 1},
      {"a playing video holds the show", {".PNG", ".PNG"}, false, {0, true}, false, 5000},
      {"a paused presentation waits",
       {".PNG", ".PNG"},
       false,
       {0, false, false, true},
       false,
       4000},
      {"no items, no timer", {}, false, {-1}, false, 5000},
  };
  for (const Case& c : cases) {
    // A new clock for each case, so that no interval or enabled state is carried over from the row
    // before.
    IdleTimers timers;
    SaverEvents events;
    SlideshowClock clock(timers, events, [] {});
    SaverPackage package = packageOf(4, c.items);
    package.trailer.DesktopStart = c.desktopStart;
    clock.armAtStart(package, c.moment);
    EXPECT_EQ(clock.timer().enabled(), c.enabled) << c.name;
    EXPECT_EQ(clock.timer().interval(), c.interval) << c.name;
  }
}

TEST(SlideshowClock, AfterAnItemTheTimerWaitsWhileSomethingHoldsTheShow) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    SlideshowMoment moment;
    bool enabled;
  };
  // A lone .SWF item is the exception: it has to be started again, so a transition does not hold
  // its timer as it does with two pictures.
  const Case cases[] = {
      {"the show goes on", {".PNG", ".PNG"}, {0}, true},
      {"a transition ends first", {".PNG", ".PNG"}, {0, false, true}, false},
      {"a video plays to its end", {".PNG", ".PNG"}, {0, true}, false},
      {"paused", {".PNG", ".PNG"}, {0, false, false, true}, false},
      {"a lone picture stays", {".PNG"}, {0}, false},
      {"a lone Flash movie restarts even during a transition", {".SWF"}, {0, false, true}, true},
  };
  for (const Case& c : cases) {
    IdleTimers timers;
    SaverEvents events;
    SlideshowClock clock(timers, events, [] {});
    const SaverPackage package = packageOf(4, c.items);
    // The interval is set first and whether or not the show is held, so that the timer already has
    // the right time when it is enabled later; hence 4000 in every row.
    clock.setIntervalForItem(package, c.moment.currentItem);
    clock.enableUnlessHeld(package, c.moment);
    EXPECT_EQ(clock.timer().enabled(), c.enabled) << c.name;
    EXPECT_EQ(clock.timer().interval(), 4000u) << c.name;
  }
}

}  // namespace
}  // namespace glimmer
