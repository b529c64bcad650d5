#include "core/graphics/bitmap_draw.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "graphics_test_support.h"

namespace glimmer {
namespace {

using test::Mask;
using test::maskOf;
using test::numberedBitmap;
using test::rowOf;

constexpr Pixel32 kBackground = 0x11111111;

Bitmap32 backgroundBitmap(int width, int height) {
  Bitmap32 bitmap(width, height);
  clearBitmap(bitmap, kBackground);
  return bitmap;
}

Mask touched(const Bitmap32& bitmap) {
  Mask mask = maskOf(bitmap, kBackground);
  for (auto& row : mask) {
    for (char& c : row) c = c == '#' ? '.' : '#';
  }
  return mask;
}

TEST(DrawBitmap, OpaqueDrawIsClippedToTheDestination) {
  struct Case {
    Point at;
    Mask expected;
  };
  const Case cases[] = {
      {{1, 0}, {".##.", ".##.", "...."}},
      {{-1, -1}, {"#...", "....", "...."}},
      {{3, 2}, {"....", "....", "...#"}},
      {{4, 0}, {"....", "....", "...."}},
      {{-2, 0}, {"....", "....", "...."}},
      {{INT_MAX, INT_MAX}, {"....", "....", "...."}},
      {{INT_MIN, INT_MIN}, {"....", "....", "...."}},
      {{INT_MAX, -1}, {"....", "....", "...."}},
  };
  const Bitmap32 source = numberedBitmap(2, 2);
  for (const Case& c : cases) {
    Bitmap32 destination = backgroundBitmap(4, 3);
    drawBitmap(destination, c.at, source);
    EXPECT_EQ(touched(destination), c.expected) << c.at.x << "," << c.at.y;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        if (destination.pixel(x, y) != kBackground) {
          EXPECT_EQ(destination.pixel(x, y), source.pixel(x - c.at.x, y - c.at.y));
        }
      }
    }
  }
}

TEST(DrawBitmap, DrawModeDecidesBetweenCopyAndBlend) {
  Bitmap32 source(3, 1);
  source.setPixel(0, 0, 0xFFFFFFFF);
  source.setPixel(1, 0, 0x80FFFFFF);
  source.setPixel(2, 0, 0x00FFFFFF);

  Bitmap32 copied(3, 1);
  clearBitmap(copied, 0xFF000000);
  drawBitmap(copied, {0, 0}, source);
  EXPECT_EQ(rowOf(copied, 0), (std::vector<Pixel32>{0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF}));

  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 128;
  Bitmap32 blended(3, 1);
  clearBitmap(blended, 0x20000000);
  drawBitmap(blended, {0, 0}, source);
  EXPECT_EQ(rowOf(blended, 0), (std::vector<Pixel32>{0xFF808080, 0xFF404040, 0x20000000}));
}

TEST(DrawBitmapStretched, NearestTakesThePixelUnderEachCentre) {
  struct Case {
    int sourceWidth;
    int destinationWidth;
    std::vector<Pixel32> sourceColumns;
  };
  const Case cases[] = {
      {2, 4, {0, 0, 1, 1}}, {4, 2, {1, 3}}, {3, 2, {0, 2}}, {2, 3, {0, 1, 1}}, {1, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Bitmap32 source = numberedBitmap(c.sourceWidth, 1);
    Bitmap32 destination(c.destinationWidth, 1);
    drawBitmapStretched(destination, destination.bounds(), source, source.bounds());
    std::vector<Pixel32> expected;
    for (Pixel32 column : c.sourceColumns) expected.push_back(0xFF000000u | column);
    EXPECT_EQ(rowOf(destination, 0), expected) << c.sourceWidth << " -> " << c.destinationWidth;
  }
}

TEST(DrawBitmapStretched, NearestScalesBothAxes) {
  const Bitmap32 source = numberedBitmap(2, 2);
  Bitmap32 destination(4, 4);
  drawBitmapStretched(destination, destination.bounds(), source, source.bounds());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(destination.pixel(x, y), source.pixel(x / 2, y / 2));
  }
}

TEST(DrawBitmapStretched, LinearInterpolatesBetweenPixelCentres) {
  Bitmap32 ramp(2, 1);
  ramp.setPixel(1, 0, 0xFFFFFFFF);
  ramp.stretchFilter = StretchFilter::Linear;
  Bitmap32 wide(4, 1);
  drawBitmapStretched(wide, wide.bounds(), ramp, ramp.bounds());
  // Centres map to -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped).
  EXPECT_EQ(rowOf(wide, 0), (std::vector<Pixel32>{0x00000000, 0x40404040, 0xBFBFBFBF, 0xFFFFFFFF}));

  Bitmap32 checker(2, 2);
  checker.setPixel(1, 0, 0xFF0000FF);
  checker.setPixel(0, 1, 0xFF0000FF);
  checker.setPixel(0, 0, 0xFF000000);
  checker.setPixel(1, 1, 0xFF000000);
  checker.stretchFilter = StretchFilter::Linear;
  Bitmap32 big(4, 4);
  drawBitmapStretched(big, big.bounds(), checker, checker.bounds());
  EXPECT_EQ(big.pixel(1, 1), 0xFF000060u);  // 0.75 * 0.25 * 255 * 2 = 95.6
  EXPECT_EQ(big.pixel(2, 1), 0xFF00009Fu);  // 159.4
  EXPECT_EQ(big.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(big.pixel(3, 0), 0xFF0000FFu);
}

TEST(DrawBitmapStretched, EqualSizesCopyExactlyWithEitherFilter) {
  for (StretchFilter filter : {StretchFilter::Nearest, StretchFilter::Linear}) {
    Bitmap32 source = numberedBitmap(5, 4);
    source.stretchFilter = filter;
    Bitmap32 destination(7, 6);
    drawBitmapStretched(destination, {2, 1, 6, 4}, source, {1, 1, 5, 4});
    for (int y = 1; y < 4; ++y) {
      for (int x = 2; x < 6; ++x) EXPECT_EQ(destination.pixel(x, y), source.pixel(x - 1, y));
    }
    EXPECT_EQ(destination.pixel(1, 1), 0u);
    EXPECT_EQ(destination.pixel(6, 1), 0u);
  }
}

TEST(DrawBitmapStretched, PixelsMappedOutsideTheSourceStayUntouched) {
  struct Case {
    Rect destinationRect;
    Rect sourceRect;
    std::vector<Pixel32> expected;  // 0 stands for untouched
  };
  const Pixel32 s0 = 0xFF000000, s1 = 0xFF000001;
  const Case cases[] = {
      {{0, 0, 4, 1}, {-2, 0, 2, 1}, {0, 0, s0, s1}},
      {{0, 0, 4, 1}, {0, 0, 4, 1}, {s0, s1, 0, 0}},
      {{0, 0, 4, 1}, {0, -1, 2, 1}, {s0, s0, s1, s1}},  // centre row lands on source row 0
      {{0, 0, 4, 1}, {0, 0, 2, 2}, {0, 0, 0, 0}},       // centre row lands below the source
      {{0, 0, 4, 1}, {2, 0, 6, 1}, {0, 0, 0, 0}},
      {{0, 0, 4, 1}, {1, 0, 1, 1}, {0, 0, 0, 0}},  // empty source
      {{3, 0, 1, 1}, {0, 0, 2, 1}, {0, 0, 0, 0}},  // inverted destination
  };
  const Bitmap32 source = numberedBitmap(2, 1);
  for (const Case& c : cases) {
    Bitmap32 destination(4, 1);
    drawBitmapStretched(destination, c.destinationRect, source, c.sourceRect);
    EXPECT_EQ(rowOf(destination, 0), c.expected) << c.sourceRect.left << "," << c.sourceRect.right;
  }
}

TEST(DrawBitmapStretched, ExtremeRectanglesStayInsideBothBitmaps) {
  const Rect extremes[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                           {INT_MAX - 1, 0, INT_MAX, 1},
                           {INT_MIN, 0, INT_MIN + 1, 1},
                           {-1, -1, 1, 1}};
  for (StretchFilter filter : {StretchFilter::Nearest, StretchFilter::Linear}) {
    Bitmap32 source = numberedBitmap(3, 3);
    source.stretchFilter = filter;
    for (const Rect& destinationRect : extremes) {
      for (const Rect& sourceRect : extremes) {
        Bitmap32 destination(5, 4);
        drawBitmapStretched(destination, destinationRect, source, sourceRect);
        surfaceCopy(destination, destinationRect, source, sourceRect);
      }
    }
  }
  // The whole plane squeezed onto a 3 x 3 source: every destination pixel maps into it.
  const Bitmap32 source = numberedBitmap(3, 3);
  Bitmap32 destination(2, 2);
  drawBitmapStretched(destination, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, source, source.bounds());
  EXPECT_EQ(destination.pixel(0, 0), source.pixel(1, 1));
}

TEST(DrawBitmapStretched, SourceAndDestinationMayBeTheSameBitmap) {
  Bitmap32 bitmap = numberedBitmap(4, 1);
  drawBitmapStretched(bitmap, {1, 0, 4, 1}, bitmap, {0, 0, 3, 1});
  EXPECT_EQ(rowOf(bitmap, 0),
            (std::vector<Pixel32>{0xFF000000, 0xFF000000, 0xFF000001, 0xFF000002}));
}

TEST(DrawBitmapStretched, BlendsThroughTheStretch) {
  Bitmap32 source(1, 1);
  source.setPixel(0, 0, 0x80FFFFFF);
  source.drawMode = DrawMode::Blend;
  for (StretchFilter filter : {StretchFilter::Nearest, StretchFilter::Linear}) {
    source.stretchFilter = filter;
    Bitmap32 destination(3, 2);
    clearBitmap(destination, 0xFF000000);
    drawBitmapStretched(destination, {0, 0, 2, 2}, source, source.bounds());
    EXPECT_EQ(maskOf(destination, 0xFF808080), (Mask{"##.", "##."}));
  }
}

// Stretches along one axis only: a column smeared sideways, a row smeared downward, rows
// stretched without a horizontal change, each partly off the destination.
TEST(SurfaceCopy, OneAxisStretchesTakeThePixelUnderEachCentre) {
  struct Case {
    Rect destinationRect;
    Rect sourceRect;
  };
  const Case cases[] = {
      {{-2, 1, 9, 5}, {3, 0, 4, 4}},  // one column over 11
      {{1, -1, 6, 7}, {0, 2, 5, 3}},  // one row over 8
      {{2, 0, 7, 9}, {1, 1, 6, 4}},   // three rows over 9, columns unchanged
      {{-3, 2, 5, 4}, {0, 0, 6, 2}},  // rows unchanged, six columns over 8
  };
  const Bitmap32 source = numberedBitmap(6, 4);
  const auto nearest = [](int d, int destinationStart, int destinationSize, int sourceStart,
                          int sourceSize) {
    return sourceStart + ((2 * (d - destinationStart) + 1) * sourceSize) / (2 * destinationSize);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.destinationRect.left << "," << c.destinationRect.top);
    Bitmap32 destination(7, 6);
    clearBitmap(destination, 0x11111111);
    surfaceCopy(destination, c.destinationRect, source, c.sourceRect);
    const Rect d = c.destinationRect;
    const Rect s = c.sourceRect;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 7; ++x) {
        const bool covered = x >= d.left && x < d.right && y >= d.top && y < d.bottom;
        const Pixel32 expected =
            covered ? source.pixel(nearest(x, d.left, d.width(), s.left, s.width()),
                                   nearest(y, d.top, d.height(), s.top, s.height()))
                    : 0x11111111;
        EXPECT_EQ(destination.pixel(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(SurfaceCopy, CopiesPlainlyWhateverTheDrawMode) {
  Bitmap32 source = numberedBitmap(2, 2);
  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 0;
  source.stretchFilter = StretchFilter::Linear;
  Bitmap32 destination(4, 4);
  surfaceCopy(destination, destination.bounds(), source, source.bounds());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(destination.pixel(x, y), source.pixel(x / 2, y / 2));
  }
  Bitmap32 line(1, 3);
  surfaceCopy(line, line.bounds(), source, {1, 0, 2, 1});  // one pixel smeared over a column
  EXPECT_EQ(rowOf(line, 2), (std::vector<Pixel32>{0xFF000001}));
}

}  // namespace
}  // namespace glimmer
