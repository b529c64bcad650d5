// Flash items in a run without a Flash player: the failed start is logged and the show goes on.
#include <gtest/gtest.h>

#include "headless_harness.h"
#include "tools/swf/swf_writer.h"

namespace glimmer::test {
namespace {

std::vector<unsigned char> stillMovie() {
  const auto bytes = WriteSwf({.width = 80,
                               .height = 60,
                               .backgroundRgb = 0x3366CC,
                               .rectangles = {{10, 10, 20, 20, 0xFFCC00}}});
  return {bytes.begin(), bytes.end()};
}

TEST(FlashItems, WithoutAPlayerTheStartFailureIsLoggedAndTheNextItemFollows) {
  HeadlessHarness harness;
  harness.contents.trailer.BackColor = 0x00336699;
  harness.contents.trailer.BackColor2 = 0x00336699;
  harness.addPicture(Red);
  TItemRecord flash;
  flash.Extension = ".swf";
  flash.ItemSeconds = -1;
  harness.contents.items.push_back({flash, stillMovie(), true});
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(20), 0);

  const auto failures = harness.eventsNamed("flash_start_failed");
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(failures.front()["index"], 1);
  EXPECT_FALSE(failures.front()["reason"].get<std::string>().empty());
  const auto shown = harness.shownItems();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ((std::vector<std::int32_t>(shown.begin(), shown.begin() + 3)),
            (std::vector<std::int32_t>{0, 1, 2}))
      << "the show goes on after the movie that could not start";
  for (const auto& event : harness.eventsNamed("movie_panel"))
    EXPECT_NE(event.value("visible", false), true) << "nothing shows the panel";
}

std::uint64_t shownAt(const HeadlessHarness& harness, std::int32_t index) {
  for (const auto& event : harness.eventsNamed("item_shown"))
    if (event["index"] == index) return event["t"].get<std::uint64_t>();
  ADD_FAILURE() << "item " << index << " was not shown";
  return 0;
}

// A movie that cannot start is not the current item: the time that runs is the previous item's,
// whatever the movie's own.
TEST(FlashItems, AfterAFailedMovieThePreviousItemsTimeRuns) {
  for (const std::int32_t movieSeconds : {-1, -2, 0, 4}) {
    HeadlessHarness harness;
    harness.contents.trailer.Seconds = 2;
    harness.addPicture(Red).ItemSeconds = 3;
    TItemRecord flash;
    flash.Extension = ".swf";
    flash.ItemSeconds = movieSeconds;
    harness.contents.items.push_back({flash, stillMovie(), true});
    harness.addPicture(Green);
    ASSERT_EQ(harness.run(8), 0);
    EXPECT_EQ(shownAt(harness, 0), 0u) << movieSeconds;
    EXPECT_EQ(shownAt(harness, 1), 3000u) << movieSeconds;
    EXPECT_EQ(shownAt(harness, 2), 6000u) << "movie's ItemSeconds " << movieSeconds;
  }
}

TEST(FlashItems, AFileThatIsNoMovieIsRefusedWithItsReasonOncePerRun) {
  HeadlessHarness harness;
  harness.contents.trailer.Seconds = 1;
  harness.addPicture(Red);
  TItemRecord flash;
  flash.Extension = ".swf";
  const std::string note = "This is a note, not a movie, whatever its name says.";
  harness.contents.items.push_back(
      {flash, std::vector<unsigned char>(note.begin(), note.end()), true});
  testing::internal::CaptureStderr();
  ASSERT_EQ(harness.run(9), 0);
  const std::string said = testing::internal::GetCapturedStderr();

  const auto failures = harness.eventsNamed("flash_start_failed");
  ASSERT_GE(failures.size(), 2u) << "the item came round more than once";
  for (const auto& failure : failures) {
    EXPECT_EQ(failure["index"], 1);
    EXPECT_NE(failure["reason"].get<std::string>().find("not a Flash movie"), std::string::npos)
        << failure.dump();
  }
  const std::string line = "the Flash movie of item 1 cannot be shown: not a Flash movie";
  const auto first = said.find(line);
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(line, first + 1), std::string::npos) << "said once: " << said;
}

}  // namespace
}  // namespace glimmer::test
