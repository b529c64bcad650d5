// The exit banner at the end of a headless run: where it shows, and that it shows once.
#include <gtest/gtest.h>

#include "core/pictures/picture_writers.h"
#include "headless_harness.h"

namespace glimmer::test {
namespace {

using nlohmann::json;

// The pointer stays at the centre of the 160 by 120 screen, so the event carries a key press and
// no movement.
json escape(std::uint64_t t) {
  return {{"t", t}, {"message", "KeyDown"}, {"key", "Esc"}, {"x", 80}, {"y", 60}};
}

// An empty banner stands for a saver without one. The link is always set, so a missing link_opened
// event means that no click happened, not that there was nothing to open.
void prepareBannerHarness(HeadlessHarness& harness, std::vector<std::uint8_t> banner) {
  harness.addPicture(Red);
  harness.addPicture(Green);
  harness.contents.exitBanner = std::move(banner);
  harness.contents.trailer.ExitBannerExt = ".png";
  harness.contents.strings.ExitBannerUrl = "https://example.org/offer";
}

TEST(ExitBanner, ShowsOnceCentredOnTheScreenBeforeTheRunEnds) {
  HeadlessHarness harness;
  prepareBannerHarness(harness, encodePng(solidPicture(100, 50, Blue)));
  // The second Escape comes after the exit has begun and must not bring up another banner.
  harness.writeInput({escape(1000), escape(1200)});
  ASSERT_EQ(harness.run(3), 0);
  const auto shown = harness.eventsNamed("exit_banner_shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["left"], 30);  // (160 - 100) div 2
  EXPECT_EQ(shown[0]["top"], 35);   // (120 - 50) div 2
  EXPECT_EQ(shown[0]["width"], 100);
  EXPECT_EQ(shown[0]["height"], 50);
  EXPECT_TRUE(harness.eventsNamed("link_opened").empty()) << "nobody clicked the banner";
  std::vector<std::string> lastEvents;
  for (const auto& event : harness.events()) lastEvents.push_back(event["event"]);
  // Guards the iterator arithmetic below, which needs at least three events.
  ASSERT_GE(lastEvents.size(), 3u);
  // The order matters: the banner comes before the saver reports its end, and the run closes last.
  EXPECT_EQ(std::vector<std::string>(lastEvents.end() - 3, lastEvents.end()),
            (std::vector<std::string>{"exit_banner_shown", "saver_finished", "run_ended"}));
}

TEST(ExitBanner, AnExitThatWaitsForATransitionShowsItOnceAfterwards) {
  HeadlessHarness harness;
  // The banner exceeds the 160 by 120 screen on both axes, so centring gives (160 - 200) div 2 =
  // -20 and (120 - 150) div 2 = -15.
  prepareBannerHarness(harness, encodePng(solidPicture(200, 150, Blue)));
  harness.contents.trailer.EffectSpeed = 1;  // the exit comes while the transition draws
  harness.writeInput({escape(5100)});
  ASSERT_EQ(harness.run(12), 0);
  ASSERT_EQ(harness.eventsNamed("saver_finished").size(), 1u);
  const auto shown = harness.eventsNamed("exit_banner_shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["left"], -20) << "a picture larger than the screen sits at negative places";
  EXPECT_EQ(shown[0]["top"], -15);
}

TEST(ExitBanner, NoneWithoutAPictureOrWithOneThatCannotBeRead) {
  for (const bool damaged : {false, true}) {
    HeadlessHarness harness;
    // Four bytes that are no PNG, although the extension says so, must act like no banner at all:
    // the saver still finishes, once.
    prepareBannerHarness(harness, damaged ? std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}
                                          : std::vector<std::uint8_t>{});
    harness.writeInput({escape(1000)});
    ASSERT_EQ(harness.run(3), 0);
    EXPECT_TRUE(harness.eventsNamed("exit_banner_shown").empty()) << damaged;
    EXPECT_EQ(harness.eventsNamed("saver_finished").size(), 1u) << damaged;
  }
}

}  // namespace
}  // namespace glimmer::test
