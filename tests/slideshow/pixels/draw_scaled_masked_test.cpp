#include "core/slideshow/pixels/draw_scaled_masked.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/blend_rule.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

using test::filled;

constexpr Pixel32 kRed = 0xFFFF0000;
constexpr Pixel32 kBlue = 0xFF0000FF;
constexpr Pixel32 kWhite = 0xFFFFFFFF;
constexpr Pixel32 kBlack = 0xFF000000;

// Expected pixel of an 8 x 4 target after the draw, by whether (x, y) lies in the rectangle.
void expectInsideOutside(const Bitmap32& target, const Rect& rect, Pixel32 inside,
                         Pixel32 outside) {
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const bool in = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      ASSERT_EQ(target.pixel(x, y), in ? inside : outside) << x << "," << y;
    }
  }
}

TEST(DrawScaledMasked, CoversTheRectangleAndNothingElse) {
  Bitmap32 picture = filled(3, 2, 0x00FF0000);  // red, alpha 0 until reset
  Bitmap32 target = filled(8, 6, kBlue);
  const Rect rect{2, 1, 7, 5};
  DrawScaledMasked(picture, target, rect, true, nullptr);
  expectInsideOutside(target, rect, kRed, kBlue);
  EXPECT_EQ(picture.pixel(0, 0), kRed) << "the reset alpha stays on the picture";
}

TEST(DrawScaledMasked, TransparentPicturePixelsKeepTheTarget) {
  // Drawn at its own size the picture is not resampled: alpha 0 keeps the target, 255 covers it.
  Bitmap32 picture = test::bitmapOf({{0x00FF0000, 0x00FF0000, kRed, kRed}});
  Bitmap32 target = filled(4, 1, kBlue);
  DrawScaledMasked(picture, target, {0, 0, 4, 1}, false, nullptr);
  EXPECT_EQ(test::pixelsOf(target), (std::vector<Pixel32>{kBlue, kBlue, kRed, kRed}));
}

TEST(DrawScaledMasked, AMaskShowsThePictureByItsBlueByte) {
  Bitmap32 picture = filled(4, 2, kRed);
  Bitmap32 mask = test::bitmapOf({{kWhite, kWhite, kBlack, kBlack},  //
                                  {0xFF808080, 0xFF808080, 0xFF0000FF, 0xFFFFFF00}});
  Bitmap32 target = filled(6, 3, kBlue);
  DrawScaledMasked(picture, target, {1, 1, 5, 3}, true, &mask);
  const Pixel32 half = blendPixel(kBlue, 0x80FF0000, 255);
  const std::vector<Pixel32> expected = {
      kBlue, kBlue, kBlue, kBlue, kBlue, kBlue,  // above the rectangle
      kBlue, kRed,  kRed,  kBlue, kBlue, kBlue,  // white shows, black hides
      kBlue, half,  half,  kRed,  kBlue, kBlue,  // grey mixes; only blue counts
  };
  EXPECT_EQ(test::pixelsOf(target), expected);
}

TEST(DrawScaledMasked, AMaskIsStretchedOverTheRectangle) {
  // A 2 x 1 mask, white then black, over an 8-pixel-wide rectangle: the left half of the picture
  // shows, the right half of the rectangle keeps the target.
  Bitmap32 picture = filled(5, 5, kRed);
  Bitmap32 mask = test::bitmapOf({{kWhite, kBlack}});
  Bitmap32 target = filled(8, 2, kBlue);
  DrawScaledMasked(picture, target, {0, 0, 8, 2}, true, &mask);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(target.pixel(0, y), kRed);
    EXPECT_EQ(target.pixel(1, y), kRed);
    EXPECT_EQ(target.pixel(6, y), kBlue);
    EXPECT_EQ(target.pixel(7, y), kBlue);
    for (int x = 1; x < 8; ++x) {
      EXPECT_GE(target.pixel(x, y) & 0xFF, target.pixel(x - 1, y) & 0xFF) << "blue grows right";
    }
  }
}

// Where the rectangle sits must not change the stretch: a rectangle hanging over the target's
// corner gives the same pixels as the same rectangle wholly inside a larger target.
TEST(DrawScaledMasked, TheRectanglesPlaceDoesNotChangeTheStretch) {
  Bitmap32 picture(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      picture.setPixel(
          x, y, 0xFF000000u | static_cast<Pixel32>(x * 60) << 16 | static_cast<Pixel32>(y * 80));
    }
  }
  Bitmap32 mask = test::bitmapOf({{kWhite, 0xFF404040}, {0xFFC0C0C0, kBlack}});
  for (Bitmap32* usedMask : {static_cast<Bitmap32*>(nullptr), &mask}) {
    Bitmap32 small = filled(8, 6, kBlue);
    Bitmap32 large = filled(20, 20, kBlue);
    Bitmap32 first = picture, second = picture;
    DrawScaledMasked(first, small, {-3, -2, 9, 7}, true, usedMask);
    DrawScaledMasked(second, large, {2, 3, 14, 12}, true, usedMask);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(small.pixel(x, y), large.pixel(x + 5, y + 5)) << x << "," << y;
      }
    }
  }
}

TEST(DrawScaledMasked, TransparentPicturePixelsStayTransparentUnderAWhiteMask) {
  Bitmap32 picture = test::bitmapOf({{0x00FF0000, kRed}});
  Bitmap32 mask = filled(2, 1, kWhite);
  Bitmap32 target = filled(2, 1, kBlue);
  DrawScaledMasked(picture, target, {0, 0, 2, 1}, false, &mask);
  EXPECT_EQ(test::pixelsOf(target), (std::vector<Pixel32>{kBlue, kRed}));
}

TEST(DrawScaledMasked, AnEmptyMaskHidesThePicture) {
  Bitmap32 picture = filled(2, 2, kRed);
  Bitmap32 emptyMask;
  Bitmap32 target = filled(4, 4, kBlue);
  DrawScaledMasked(picture, target, {0, 0, 4, 4}, true, &emptyMask);
  expectInsideOutside(target, {}, kBlue, kBlue);
}

TEST(DrawScaledMasked, OddRectanglesAndEmptyPicturesAreSafe) {
  Bitmap32 picture = filled(3, 3, kRed);
  Bitmap32 mask = filled(2, 2, kWhite);
  Bitmap32 empty;
  const Rect rects[] = {{-5, -5, 2, 2}, {6, 6, 100, 100},          {3, 3, 3, 9},
                        {5, 5, 1, 1},   {-1000000, 0, 1000000, 4}, {0, 0, 8, 8}};
  for (const Rect& rect : rects) {
    Bitmap32 target = filled(8, 8, kBlue);
    DrawScaledMasked(picture, target, rect, true, &mask);
    DrawScaledMasked(empty, target, rect, true, &mask);
    DrawScaledMasked(picture, empty, rect, true, nullptr);
    const Rect inside{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, 8),
                      std::min(rect.bottom, 8)};
    expectInsideOutside(target, inside.isEmpty() ? Rect{} : inside, kRed, kBlue);
  }
}

}  // namespace
}  // namespace glimmer

namespace glimmer {
namespace {

// What the opaque shortcut must equal: the picture blended through a transparent layer the size
// of the target, the way pictures with masks or transparency are drawn.
Bitmap32 throughLayer(const Bitmap32& picture, const Bitmap32& target, const Rect& rect) {
  Bitmap32 layer(target.width(), target.height());
  Bitmap32 source = picture;
  source.drawMode = DrawMode::Blend;
  source.stretchFilter = StretchFilter::Linear;
  drawBitmapStretched(layer, rect, source, {0, 0, source.width(), source.height()});
  layer.drawMode = DrawMode::Blend;
  Bitmap32 expected = target;
  drawBitmap(expected, {0, 0}, layer);
  return expected;
}

TEST(DrawScaledMasked, AnOpaquePictureDrawnDirectlyMatchesTheLayeredDraw) {
  Bitmap32 picture(37, 23);
  std::uint32_t seed = 99;
  for (Pixel32& pixel : picture.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed | 0xFF000000u;
  }
  const Rect cases[] = {{0, 0, 37, 23},   {5, 3, 42, 26},    {-10, -4, 90, 70},
                        {10, 10, 30, 20}, {-50, 20, 20, 21}, {3, 1, 111, 77}};
  for (const Rect& rect : cases) {
    Bitmap32 target(80, 60);
    clearBitmap(target, 0xFF336699u);
    const Bitmap32 expected = throughLayer(picture, target, rect);
    Bitmap32 drawn = picture;
    DrawScaledMasked(drawn, target, rect, true, nullptr);
    EXPECT_TRUE(
        std::equal(target.pixels().begin(), target.pixels().end(), expected.pixels().begin()))
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

}  // namespace
}  // namespace glimmer
