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

}  // namespace
}  // namespace glimmer::test
