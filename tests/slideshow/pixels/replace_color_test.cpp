#include "core/slideshow/pixels/replace_color.h"

#include <gtest/gtest.h>

#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

using test::bitmapOf;
using test::pixelsOf;

TEST(ReplaceColor, ExactMatchesBecomeTheBackgroundColourWithAlphaZero) {
  Bitmap32 bitmap = bitmapOf({{0xFF00FF00, 0xFF00FF01, 0x7F00FF00, 0xFF00FF00}});
  ReplaceColor(bitmap, 0xFF00FF00, 0x00332211);  // background red 0x11, green 0x22, blue 0x33
  // Only whole-word matches change: a different alpha or a neighbouring colour stays.
  EXPECT_EQ(pixelsOf(bitmap),
            pixelsOf(bitmapOf({{0x00112233, 0xFF00FF01, 0x7F00FF00, 0x00112233}})));
}

TEST(ReplaceColor, ASystemBackgroundColourIsResolved) {
  Bitmap32 bitmap = bitmapOf({{0xFF000000}});
  ReplaceColor(bitmap, 0xFF000000, static_cast<ColorValue>(0xFF00000F));  // button face
  EXPECT_EQ(bitmap.pixel(0, 0), 0x00D4D0C8u);
}

}  // namespace
}  // namespace glimmer
