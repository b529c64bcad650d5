// The preview role paints the package's preview picture and nothing else.
#include <gtest/gtest.h>

#include <limits>

#include "core/package/byte_codec.h"
#include "core/package/package_trailer.h"
#include "core/pictures/picture_writers.h"
#include "headless_harness.h"

namespace glimmer::test {
namespace {

TEST(Preview, StretchesThePreviewPictureOverTheWholePreview) {
  HeadlessHarness harness;
  harness.options.size = {152, 112};
  harness.roleArguments = {"/p", "1234"};
  harness.contents.trailer.ExitMouseMove = true;
  harness.contents.strings.ExitUrl = "https://example.org/bye";
  Bitmap32 preview = solidPicture(10, 8, Blue);
  for (int x = 5; x < 10; ++x)
    for (int y = 0; y < 8; ++y) preview.setPixel(x, y, Red);
  harness.contents.preview = encodeBmp(preview);
  harness.addPicture(Green);
  harness.writeInput({{{"t", 100}, {"message", "MouseMove"}, {"x", 0}, {"y", 0}},
                      {{"t", 200}, {"message", "KeyDown"}, {"key", "Esc"}}});
  ASSERT_EQ(harness.run(3), 0);

  const Bitmap32 shown = harness.lastFrame();
  ASSERT_EQ(shown.width(), 152);
  EXPECT_EQ(shown.pixel(0, 0), Blue);
  EXPECT_EQ(shown.pixel(75, 111), Blue);
  EXPECT_EQ(shown.pixel(77, 0), Red);
  EXPECT_EQ(shown.pixel(151, 111), Red);
  // No slideshow, no input filter, no link.
  EXPECT_TRUE(harness.eventsNamed("item_shown").empty());
  EXPECT_TRUE(harness.eventsNamed("saver_finished").empty());
  EXPECT_TRUE(harness.eventsNamed("link_opened").empty());
}

// xscreensaver's settings show the mode in a window far larger than the preview picture: a small
// slideshow plays there, silent, ended by nothing but its host, and opening no link at its end.
TEST(Preview, AWindowLargerThanThePictureShowsTheSlideshowItself) {
  HeadlessHarness harness;
  harness.options.size = {400, 300};
  harness.roleArguments = {"-window-id", "0x1e00004"};
  harness.contents.trailer.ExitMouseMove = true;
  harness.contents.strings.ExitUrl = "https://example.org/bye";
  harness.contents.preview = encodeBmp(solidPicture(152, 112, Blue));
  harness.contents.trailer.Stretch = 1;
  harness.addPicture(Green);
  harness.addPicture(Red);
  harness.writeInput({{{"t", 100}, {"message", "MouseMove"}, {"x", 0}, {"y", 0}},
                      {{"t", 200}, {"message", "KeyDown"}, {"key", "Esc"}}});
  ASSERT_EQ(harness.run(30), 0);

  const auto shown = harness.shownItems();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 1);
  EXPECT_TRUE(harness.eventsNamed("saver_finished").empty()) << "input ends nothing";
  EXPECT_TRUE(harness.eventsNamed("link_opened").empty());
  EXPECT_TRUE(harness.eventsNamed("melody_started").empty());
}

TEST(Preview, WithoutAPreviewPictureStaysBlack) {
  HeadlessHarness harness;
  harness.options.size = {152, 112};
  harness.roleArguments = {"/p", "1234"};
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(3), 0);
  EXPECT_TRUE(harness.eventsNamed("screen_changed").empty());
}

struct PreviewDamage {
  const char* name;
  std::size_t trailerOffset;
  bool pictureShown;
};

class PreviewWithDamagedSize : public ::testing::TestWithParam<PreviewDamage> {};

// The preview reads only its own picture: damage elsewhere in the package must not keep it black,
// while damage on the way to the picture does.
TEST_P(PreviewWithDamagedSize, ShowsThePictureUnlessItsOwnPlaceIsDamaged) {
  HeadlessHarness harness;
  harness.options.size = {152, 112};
  harness.roleArguments = {"/p", "1234"};
  harness.contents.flashControl = {1, 2, 3, 4};
  harness.contents.preview = encodeBmp(solidPicture(4, 4, Blue));
  harness.contents.melodies.push_back({TMelodyRecord{}, std::vector<std::uint8_t>(64, 9), false});
  harness.addPicture(Green);
  writeSaverPackage(harness.contents, harness.saverFile());
  auto bytes = readFileBytes(harness.saverFile());
  writeInt32LE(bytes, bytes.size() - TrailerAndMagicSize + GetParam().trailerOffset,
               std::numeric_limits<std::int32_t>::max());

  ASSERT_EQ(harness.runFile(bytes, 1), 0);
  if (GetParam().pictureShown) {
    EXPECT_EQ(harness.lastFrame().pixel(76, 56), Blue);
  } else {
    EXPECT_TRUE(harness.eventsNamed("screen_changed").empty());
  }
}

const PreviewDamage kPreviewDamages[] = {
    {"MelodyBlockPastTheEnd", 48, true},   {"ItemTablePastTheEnd", 28, true},
    {"LogoPastTheEnd", 76, true},          {"PreviewPastTheEnd", 44, false},
    {"FlashControlPastTheEnd", 60, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PreviewWithDamagedSize, ::testing::ValuesIn(kPreviewDamages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace glimmer::test
