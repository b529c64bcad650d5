/*
 * Draws a small logo over a slide at the corner named by a position code, with margins measured
 * from that corner. Small cases are checked pixel by pixel, and extreme margins must leave the
 * slide as it was.
 */
#include "core/slideshow/pixels/draw_overlay.h"

#include <gtest/gtest.h>

#include <limits>

#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

constexpr Pixel32 kSlide = 0xFF204060;
constexpr Pixel32 kInk = 0xFFFFFF00;

TEST(DrawOverlay, BlendsAtThePlaceOfThePositionCode) {
  Bitmap32 target = test::filled(40, 30, kSlide);
  // A 3 x 2 logo whose middle column was cleared (alpha 0).
  Bitmap32 logo = test::bitmapOf({{kInk, 0, kInk}, {kInk, 0, kInk}});
  DrawOverlay(target, logo, 4, 10, 10);  // bottom right, 10 pixels in from both edges
  // DrawOverlay switches the logo itself to blending and leaves it so.
  EXPECT_EQ(logo.drawMode, DrawMode::Blend);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool ink = (x == 27 || x == 29) && (y == 18 || y == 19);
      ASSERT_EQ(target.pixel(x, y), ink ? kInk : kSlide) << x << "," << y;
    }
  }
}

TEST(DrawOverlay, FarOffPlacesDrawNothing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Bitmap32 logo = test::filled(5, 5, kInk);
  // With margins at the limits of int, a sum such as 8 - 5 - kMin does not fit in an int, so the
  // place needs wider or clamped arithmetic.
  for (const auto& [code, margin] : {std::pair{0, kMax}, {4, kMax}, {0, kMin}, {4, kMin}}) {
    Bitmap32 target = test::filled(8, 8, kSlide);
    DrawOverlay(target, logo, code, margin, margin);
    EXPECT_EQ(test::pixelsOf(target), std::vector<Pixel32>(64, kSlide));
  }
  Bitmap32 target = test::filled(8, 8, kSlide);
  DrawOverlay(target, logo, 0, -3, -3);  // partly off: the visible corner is drawn
  // The 5-pixel logo covers -3 to 1, so (1, 1) is its last visible pixel.
  EXPECT_EQ(target.pixel(1, 1), kInk);
  EXPECT_EQ(target.pixel(2, 2), kSlide);
}

}  // namespace
}  // namespace glimmer
