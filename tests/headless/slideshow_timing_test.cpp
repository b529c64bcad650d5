// The order and timing of items, as the event log of a headless run shows them.
#include <gtest/gtest.h>

#include "headless_harness.h"

namespace glimmer::test {
namespace {

std::vector<std::uint64_t> timesOf(const std::vector<nlohmann::json>& events) {
  std::vector<std::uint64_t> times;
  for (const auto& event : events) times.push_back(event["t"]);
  return times;
}

// The first three items use the default of five seconds and the fourth its own 12. A transition
// adds its length to the time an item is up, so the later times are worked out from the logged
// ends and not written as fixed numbers.
TEST(SlideshowTiming, SequentialItemsCycleAndEachWaitsItsSecondsAfterItsTransition) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  harness.addPicture(Green);
  harness.addPicture(Blue);
  harness.addPicture(White).ItemSeconds = 12;
  ASSERT_EQ(harness.run(36), 0);

  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0, 1, 2, 3, 0, 1}));
  const auto shown = harness.eventsNamed("item_shown");
  EXPECT_FALSE(shown[0]["transition"]) << "the first item is painted at once";
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_TRUE(shown[i]["transition"]);

  // Each tick shows its item when the previous item's time has run out after the end of the
  // transition that brought it in.
  const auto ended = timesOf(harness.eventsNamed("transition_ended"));
  const auto times = timesOf(shown);
  ASSERT_GE(ended.size(), 4u);
  // The first item has no transition, so its five seconds count from 0. For the same reason ended
  // lags one behind times: ended[0] belongs to the second item and sets when the third one comes.
  EXPECT_EQ(times[1], 5000u);
  EXPECT_EQ(times[2], ended[0] + 5000);
  EXPECT_EQ(times[3], ended[1] + 5000);
  EXPECT_EQ(times[4], ended[2] + 12000) << "item 3 has 12 seconds of its own";
  // The run ends on item 1, the green one, so the last frame agrees with the last index in the
  // log.
  EXPECT_EQ(harness.lastFrame().pixel(80, 60), Green);
}

TEST(SlideshowTiming, IntroItemIsShownOnceAndALoneRepeatingItemLosesItsTransition) {
  HeadlessHarness harness;
  harness.contents.trailer.IntroItem = true;
  harness.addPicture(Red);
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(30), 0);

  // Item 0 is the intro and does not return. Item 1 is then the only one left and is shown again
  // each time its seconds run out.
  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0, 1, 1, 1, 1, 1}));
  const auto transitions = harness.eventsNamed("transition_started");
  ASSERT_GE(transitions.size(), 3u);
  // The first transition brings in item 1 over the intro. After that the item would replace
  // itself, so the effect becomes 0.
  EXPECT_EQ(transitions[0]["effect"], 1);
  for (std::size_t i = 1; i < transitions.size(); ++i) EXPECT_EQ(transitions[i]["effect"], 0);
}

// With nothing to change to, a timer would only repaint the same picture.
TEST(SlideshowTiming, OneStillItemLeavesTheTimerOff) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  ASSERT_EQ(harness.run(30), 0);
  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(harness.eventsNamed("timer_armed").empty());
}

TEST(SlideshowTiming, DesktopStartShowsTheDesktopThenTheFirstItemAfterOneMillisecond) {
  HeadlessHarness harness;
  harness.contents.trailer.DesktopStart = true;
  harness.addPicture(Red);
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(12), 0);

  const auto armed = harness.eventsNamed("timer_armed");
  ASSERT_GE(armed.size(), 2u);
  // The first interval only gets the desktop copy on screen before the first item, and the timer
  // then changes to the item's five seconds.
  EXPECT_EQ(armed[0]["interval"], 1);
  EXPECT_EQ(armed[1]["interval"], 5000);
  const auto shown = harness.eventsNamed("item_shown");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0]["index"], 0);
  EXPECT_EQ(shown[0]["t"], 1);
  EXPECT_TRUE(shown[0]["transition"]) << "the first item comes in over the desktop copy";
}

TEST(SlideshowTiming, DesktopStartWithOneStillItemShowsItThenLeavesTheTimerOff) {
  HeadlessHarness harness;
  harness.contents.trailer.DesktopStart = true;
  harness.addPicture(Red);
  ASSERT_EQ(harness.run(20), 0);

  const auto armed = harness.eventsNamed("timer_armed");
  // The timer is needed once, to replace the desktop copy with the item. It must not be armed a
  // second time, unlike in the test with two items.
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(armed[0]["interval"], 1);
  const auto shown = harness.eventsNamed("item_shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["index"], 0);
  EXPECT_EQ(shown[0]["t"], 1);
  EXPECT_EQ(harness.lastFrame().pixel(80, 60), Red);
}

// An item's own set holds effect numbers as the transition takes them: 0 paints at once, a
// number above 120 is drawn as a random effect. Neither is damage.
TEST(SlideshowTiming, ItemEffectSetsPassZeroAndNumbersAbove120ToTheTransition) {
  for (const int effect : {0, 121, 200}) {
    HeadlessHarness harness;
    for (const Pixel32 color : {Red, Green}) {
      TItemRecord& item = harness.addPicture(color);
      // A set of one number leaves the random choice no freedom. Where char is signed, 200 is
      // stored as -56, and the log must still report it as 200.
      item.ItemEffect = std::string(1, static_cast<char>(effect));
      item.ItemEffectSpeed = 10;
    }
    ASSERT_EQ(harness.run(12), 0) << effect;
    EXPECT_TRUE(harness.eventsNamed("message_box").empty()) << effect;
    const auto started = harness.eventsNamed("transition_started");
    ASSERT_GE(started.size(), 2u) << effect;
    EXPECT_EQ(started[0]["effect"], effect);
    // Effect 0 is logged as started but has no end, since nothing runs; each of the others ends
    // once for every start.
    EXPECT_EQ(harness.eventsNamed("transition_ended").size(), effect == 0 ? 0u : started.size());
    // Items come up at 0 s, 5 s and a little after 10 s, so 12 s show three of them and the last
    // is the red one again.
    EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0, 1, 0})) << effect;
    EXPECT_EQ(harness.lastFrame().pixel(80, 60), Red) << effect;
  }
}

TEST(SlideshowTiming, ShuffleRepeatsOneCycle) {
  HeadlessHarness harness;
  harness.contents.trailer.DisplayOrder = 2;
  harness.contents.trailer.Seconds = 1;
  // Red appears twice, which does no harm because the test compares item indexes and not colours.
  for (const Pixel32 color : {Red, Green, Blue, White, Red}) harness.addPicture(color);
  ASSERT_EQ(harness.run(20), 0);
  const auto items = harness.shownItems();
  // Eleven items are the first one and two cycles of five, the least that lets a whole cycle be
  // compared with its repeat.
  ASSERT_GE(items.size(), 11u);
  // The first item shown stands outside the cycle. Items 1 to 5 form it, so from item 6 on each
  // must equal the one five places before. Sorting the cycle then shows that it holds every item
  // once.
  for (std::size_t i = 6; i < items.size(); ++i) EXPECT_EQ(items[i], items[i - 5]);
  std::vector<std::int32_t> cycle(items.begin() + 1, items.begin() + 6);
  std::sort(cycle.begin(), cycle.end());
  EXPECT_EQ(cycle, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

TEST(SlideshowTiming, SameSeedGivesTheSameRunByteForByte) {
  // Both runs get their settings here, with a random order and several effects, so that many
  // random choices go into the log and the frames.
  auto runOnce = [](HeadlessHarness& harness) {
    harness.contents.trailer.DisplayOrder = 1;
    harness.contents.trailer.Stretch = 3;
    harness.contents.strings.EffectSet = std::string("\x01\x05\x17\x24\x30", 5);
    for (const Pixel32 color : {Red, Green, Blue}) harness.addPicture(color);
    harness.options.seed = 77;
    return harness.run(25);
  };
  HeadlessHarness first;
  HeadlessHarness second;
  ASSERT_EQ(runOnce(first), 0);
  ASSERT_EQ(runOnce(second), 0);
  // Equal logs also mean that both runs wrote frames of the same names, which the loop below
  // relies on when it opens each file in both folders.
  ASSERT_EQ(first.events(), second.events());
  for (const auto& frame : first.eventsNamed("screen_changed")) {
    const auto name = frame["file"].get<std::string>();
    ASSERT_EQ(readFileBytes(first.framesFolder() / name),
              readFileBytes(second.framesFolder() / name))
        << name;
  }
}

}  // namespace
}  // namespace glimmer::test
