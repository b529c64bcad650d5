#include "core/graphics/bitmap32.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "core/graphics/bitmap_draw.h"
#include "graphics_test_support.h"

namespace glimmer {
namespace {

TEST(Bitmap32, ResizeTreatsNegativeAndZeroSizesAsEmpty) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  const Case cases[] = {{3, 2, 3, 2}, {-5, 4, 0, 0}, {4, 0, 0, 0}, {INT_MIN, INT_MIN, 0, 0}};
  for (const Case& c : cases) {
    Bitmap32 bitmap(7, 7);
    bitmap.resize(c.width, c.height);
    EXPECT_EQ(bitmap.width(), c.expectedWidth);
    EXPECT_EQ(bitmap.height(), c.expectedHeight);
    EXPECT_EQ(bitmap.pixels().size(), static_cast<std::size_t>(c.expectedWidth * c.expectedHeight));
    for (Pixel32 p : bitmap.pixels()) EXPECT_EQ(p, 0u);
  }
}

TEST(Bitmap32, OversizedResizeFailsCleanlyAndKeepsThePicture) {
  Bitmap32 bitmap = test::numberedBitmap(4, 3);
  EXPECT_THROW(bitmap.resize(INT_MAX, INT_MAX), std::length_error);
  EXPECT_THROW(bitmap.resize(1 << 14, 1 << 14), std::length_error);
  EXPECT_EQ(bitmap.width(), 4);
  EXPECT_EQ(bitmap.height(), 3);
  EXPECT_EQ(bitmap.pixel(3, 2), 0xFF000203u);
}

TEST(Bitmap32, CopyTakesPixelsAndEveryDrawSetting) {
  Bitmap32 original = test::numberedBitmap(5, 4);
  original.drawMode = DrawMode::Blend;
  original.masterAlpha = 77;
  original.outerColor = 0x12345678;
  original.stretchFilter = StretchFilter::Linear;
  Bitmap32 copy;
  copy = original;
  original.setPixel(0, 0, 0);  // the copy is independent
  EXPECT_EQ(copy.width(), 5);
  EXPECT_EQ(copy.height(), 4);
  EXPECT_EQ(copy.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(copy.pixel(4, 3), 0xFF000304u);
  EXPECT_EQ(copy.drawMode, DrawMode::Blend);
  EXPECT_EQ(copy.masterAlpha, 77);
  EXPECT_EQ(copy.outerColor, 0x12345678u);
  EXPECT_EQ(copy.stretchFilter, StretchFilter::Linear);

  Bitmap32 sized;
  sized.setSizeFrom(original);
  EXPECT_EQ(sized.bounds(), (Rect{0, 0, 5, 4}));
}

TEST(Bitmap32, ClearAndOpaqueAlphaTouchEveryPixel) {
  Bitmap32 bitmap(3, 2);
  clearBitmap(bitmap, 0x00ABCDEF);
  for (Pixel32 p : bitmap.pixels()) EXPECT_EQ(p, 0x00ABCDEFu);
  bitmap.setPixel(1, 1, 0x7F010203);
  setAllAlphaOpaque(bitmap);
  EXPECT_EQ(bitmap.pixel(0, 0), 0xFFABCDEFu);
  EXPECT_EQ(bitmap.pixel(1, 1), 0xFF010203u);
}

}  // namespace
}  // namespace glimmer
