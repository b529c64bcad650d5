#include <gtest/gtest.h>

#include "core/graphics/bitmap_draw.h"
#include "headless/frame_recorder.h"

namespace glimmer {
namespace {

// Tiles start 4 pixels in; the label's black box with white text sits at each tile's top left
// over a screen that is grey everywhere.
TEST(ContactSheet, EachThumbnailCarriesItsLabel) {
  FrameRecorder recorder(std::nullopt, true);
  Bitmap32 screen(640, 360);
  clearBitmap(screen, 0xFF808080);
  recorder.keepForSheet(screen, "5.4 s  item 1  effect 9");
  recorder.keepForSheet(screen, "");
  const Bitmap32 sheet = recorder.contactSheet(2);
  const auto countIn = [&sheet](int left, Pixel32 colour) {
    int count = 0;
    for (int y = 4; y < 16; ++y)
      for (int x = left; x < left + 100; ++x)
        if (sheet.pixel(x, y) == colour) ++count;
    return count;
  };
  EXPECT_GT(countIn(4, 0xFF000000), 100) << "the label's box";
  EXPECT_GT(countIn(4, 0xFFFFFFFF), 20) << "the label's text";
  const int secondTile = 4 + (sheet.width() - 4) / 2;
  EXPECT_EQ(countIn(secondTile, 0xFF000000), 0) << "an empty label draws nothing";
}

}  // namespace
}  // namespace glimmer
