// The preview role paints the package's preview picture and nothing else.
#include <gtest/gtest.h>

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

TEST(Preview, WithoutAPreviewPictureStaysBlack) {
  HeadlessHarness harness;
  harness.options.size = {152, 112};
  harness.roleArguments = {"/p", "1234"};
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(3), 0);
  EXPECT_TRUE(harness.eventsNamed("screen_changed").empty());
}

}  // namespace
}  // namespace glimmer::test
