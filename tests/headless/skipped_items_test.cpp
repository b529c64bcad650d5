// Items the show passes over are never silent: each one is in the event log with its reason,
// and the videos of every kind the runtime plays are video items.
#include <gtest/gtest.h>

#include <string>

#include "headless_harness.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

TEST(SkippedItems, APictureThatCannotBeDecodedIsLoggedAndTheShowGoesOn) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  TItemRecord broken;
  broken.Extension = ".png";
  harness.contents.items.push_back({broken, bytesOf("not a PNG"), true});
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(20), 0);

  const auto skipped = harness.eventsNamed("item_skipped");
  ASSERT_FALSE(skipped.empty());
  EXPECT_EQ(skipped.front()["index"], 1);
  EXPECT_FALSE(skipped.front()["reason"].get<std::string>().empty());
  const auto shown = harness.shownItems();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 2);
}

class VideoExtension : public testing::TestWithParam<const char*> {};

TEST_P(VideoExtension, IsPlayedAsAVideoItem) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  TItemRecord video;
  video.Extension = GetParam();
  harness.contents.items.push_back({video, bytesOf("video"), true});
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(30), 0);

  EXPECT_TRUE(harness.eventsNamed("item_skipped").empty());
  bool videoShown = false;
  for (const auto& event : harness.eventsNamed("item_shown"))
    if (event["index"] == 1 && event["kind"] == "video") videoShown = true;
  EXPECT_TRUE(videoShown);
  EXPECT_FALSE(harness.eventsNamed("media_opened").empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, VideoExtension, testing::Values(".ogv", ".mp4", ".webm", ".avi"),
                         [](const testing::TestParamInfo<const char*>& caseInfo) {
                           return std::string(caseInfo.param + 1);
                         });

}  // namespace
}  // namespace glimmer::test
