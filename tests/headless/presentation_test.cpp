// The stand-alone presentation: toolbar, clicks, pause and play, through headless runs.
#include <gtest/gtest.h>

#include "headless_harness.h"

namespace glimmer::test {
namespace {

using nlohmann::json;

json toolbar(std::uint64_t t, const char* action) {
  // A click on the toolbar reaches the input filter inside the panel, then runs the action.
  return {{"t", t}, {"message", "Toolbar"}, {"action", action}, {"x", 80}, {"y", 80}};
}

// The position decides what the click means: in these tests (10, 10) lies outside the toolbar and
// (80, 80) inside it.
json click(std::uint64_t t, int x, int y) {
  return {{"t", t}, {"message", "LeftButtonDown"}, {"x", x}, {"y", y}};
}

// Makes a package of four pictures in different colours, shown in order, so a test can follow the
// show by item index. Tests change single settings after this call and before the run.
void preparePresentation(HeadlessHarness& harness) {
  harness.saverName = "show.exe";
  harness.contents.trailer.AllowPresentation = true;
  harness.contents.trailer.ExitMouseButton = true;  // forced off in a presentation
  harness.contents.trailer.ExitKeyboard = true;     // forced off in a presentation
  harness.contents.strings.ExitUrl = "https://example.org/bye";
  for (const Pixel32 color : {Red, Green, Blue, White}) harness.addPicture(color);
}

TEST(Presentation, ClickOutsideTheToolbarStepsForwardAndOnlyEscapeEnds) {
  HeadlessHarness harness;
  preparePresentation(harness);
  // Four inputs a second apart, each with one possible effect: the outside click steps, the letter
  // key and the inside click do nothing, and Esc ends. Item 1 appears at 1001 ms and would stay
  // for five seconds, so by 4000 ms a third item could only come from a click or a key.
  harness.writeInput({click(1000, 10, 10),
                      {{"t", 2000}, {"message", "KeyDown"}, {"key", "A"}},
                      click(3000, 80, 80),
                      {{"t", 4000}, {"message", "KeyDown"}, {"key", "Esc"}}});
  ASSERT_EQ(harness.run(10), 0);
  const auto shown = harness.eventsNamed("item_shown");
  ASSERT_EQ(shown.size(), 2u) << "the click inside the toolbar does not step";
  EXPECT_EQ(shown[1]["index"], 1);
  EXPECT_EQ(shown[1]["t"], 1001) << "Next runs the tick after 1 ms";
  const auto finished = harness.eventsNamed("saver_finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["t"], 4000);
}

TEST(Presentation, PauseHoldsTheShowAndNextShowsExactlyOneItem) {
  HeadlessHarness harness;
  preparePresentation(harness);
  harness.contents.trailer.EffectSpeed = 1;  // transitions long enough to pause inside one
  // The second item comes up at 5000 ms, so Pause at 5050 falls 50 ms into its transition. The
  // gaps of 15 and 20 seconds that follow are several times an item's five seconds, so a timer
  // still running would show in the log.
  harness.writeInput({toolbar(5050, "Pause"), toolbar(20000, "Next"), toolbar(40000, "Play")});
  ASSERT_EQ(harness.run(46), 0);

  const auto shown = harness.eventsNamed("item_shown");
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[1]["t"], 5000);
  EXPECT_EQ(shown[2]["t"], 20001) << "nothing advances while paused until Next";
  EXPECT_EQ(shown[2]["index"], 2);
  EXPECT_EQ(shown[3]["t"], 40001) << "and again nothing until Play";
  // Pause ended the running transition at once with the new picture whole.
  const auto ended = harness.eventsNamed("transition_ended");
  ASSERT_GE(ended.size(), 1u);
  // The limit leaves some slack after the pause at 5050 ms, yet lies well before the slow
  // transition could have ended by itself.
  EXPECT_LT(ended[0]["t"].get<std::uint64_t>(), 5200u);
}

TEST(Presentation, BackShowsThePreviousItem) {
  HeadlessHarness harness;
  preparePresentation(harness);
  harness.contents.trailer.Seconds = 2;
  // At 5 s item 2 is on screen (0 at 0 s, 1 at 2 s, 2 at about 4 s).
  harness.writeInput({toolbar(5000, "Back")});
  ASSERT_EQ(harness.run(9), 0);
  // Back goes from item 2 to item 1, and the show then runs forward from there, so item 2 follows
  // again and not item 3. That is why five items are compared and not just four.
  const auto items = harness.shownItems();
  ASSERT_GE(items.size(), 5u);
  EXPECT_EQ((std::vector<std::int32_t>(items.begin(), items.begin() + 5)),
            (std::vector<std::int32_t>{0, 1, 2, 1, 2}));
}

TEST(Presentation, MovementShowsTheToolbarWhichHidesAfterFiveSeconds) {
  HeadlessHarness harness;
  preparePresentation(harness);
  // The cursor comes to rest outside the toolbar. Resting on it would keep the toolbar from
  // hiding.
  harness.writeInput({{{"t", 1000}, {"message", "MouseMove"}, {"x", 10}, {"y", 10}}});
  ASSERT_EQ(harness.run(8), 0);
  const auto toolbarEvents = harness.eventsNamed("toolbar");
  // Exactly one showing and one hiding: the move at 1000 ms plus five seconds gives 6000, and the
  // two seconds left in the run bring nothing more.
  ASSERT_EQ(toolbarEvents.size(), 2u);
  EXPECT_EQ(toolbarEvents[0]["visible"], true);
  EXPECT_EQ(toolbarEvents[1]["visible"], false);
  EXPECT_EQ(toolbarEvents[1]["t"], 6000);
  // Moving the mouse does not end a presentation.
  EXPECT_TRUE(harness.eventsNamed("saver_finished").empty());
}

TEST(Presentation, APackageThatForbidsItEndsSilently) {
  HeadlessHarness harness;
  preparePresentation(harness);
  harness.contents.trailer.AllowPresentation = false;
  // The refusal shows only in the exit status of 1: no item and no message box appear.
  EXPECT_EQ(harness.run(5), 1);
  EXPECT_TRUE(harness.eventsNamed("item_shown").empty());
  EXPECT_TRUE(harness.eventsNamed("message_box").empty());
}

}  // namespace
}  // namespace glimmer::test

namespace glimmer::test {
namespace {

// The program started on minimizing gets just the saver file, and the running one finishes in the
// same millisecond, 1500, without waiting for an item to end.
TEST(Minimize, StartsTheRuntimeAgainWithoutRoleArgumentsAndCloses) {
  HeadlessHarness harness;
  preparePresentation(harness);
  harness.writeInput({{{"t", 1500}, {"message", "Minimize"}}});
  ASSERT_EQ(harness.run(5), 0);
  const auto started = harness.eventsNamed("program_started");
  ASSERT_EQ(started.size(), 1u);
  // The whole list is compared, so a role argument carried over to the new program would fail the
  // test.
  EXPECT_EQ(started[0]["arguments"],
            (std::vector<std::string>{"--file", harness.saverFile().string()}));
  const auto finished = harness.eventsNamed("saver_finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["t"], 1500);
}

}  // namespace
}  // namespace glimmer::test
