// A window that changes size mid-run: the scene is laid out again for the new size.
#include <gtest/gtest.h>

#include "headless_harness.h"

namespace glimmer::test {
namespace {

// A green picture centred at its natural size on a blue background; the window grows from
// 160 x 120 to 320 x 240 while it shows.
TEST(ScreenResize, TheItemOnScreenIsComposedAgainForTheNewSize) {
  HeadlessHarness harness;
  harness.contents.trailer.Stretch = 2;
  harness.contents.trailer.Seconds = 60;
  harness.contents.trailer.BackColor = 0x00FF0000;
  harness.contents.trailer.BackColor2 = 0x00FF0000;
  harness.addPicture(Green, 40, 30);
  harness.writeInput({{{"t", 3000}, {"message", "Resize"}, {"width", 320}, {"height", 240}}});
  ASSERT_EQ(harness.run(6), 0);

  const Bitmap32 shown = harness.lastFrame();
  ASSERT_EQ(shown.width(), 320);
  ASSERT_EQ(shown.height(), 240);
  EXPECT_EQ(shown.pixel(160, 120), Green) << "the picture in the new centre";
  EXPECT_EQ(shown.pixel(80, 60), Blue) << "the old centre is background again";
  EXPECT_EQ(shown.pixel(319, 239), Blue) << "the background reaches the new corner";
  EXPECT_EQ(harness.shownItems().size(), 1u) << "no new item, no second enter sound";
}

}  // namespace
}  // namespace glimmer::test
