#include "core/slideshow/pixels/draw_gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/slideshow/pixels/mul_div.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr Pixel32 kBlank = 0xFF000000;
constexpr std::uint8_t kStyles[] = {0, 1, 2, 3, 4, 5, 10, 12};

Pixel32 grey(int level) {
  const auto byte = static_cast<Pixel32>(level);
  return 0xFF000000u | (byte << 16) | (byte << 8) | byte;
}

Bitmap32 gradient(std::uint8_t style, int width, int height, ColorValue start = kBlack,
                  ColorValue end = kWhite) {
  Bitmap32 surface(width, height);
  DrawGradient(surface, style, start, {0, 0, width, height}, end);
  return surface;
}

TEST(DrawGradient, Style0StripesAreFourPixelsWideAt1024) {
  const Bitmap32 surface = gradient(0, 1024, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 1024; ++x) ASSERT_EQ(surface.pixel(x, y), grey(x / 4)) << x << "," << y;
  }
}

TEST(DrawGradient, Style0StripesAreThreeOrFourPixelsWideAt800) {
  const Bitmap32 surface = gradient(0, 800, 2);
  // Stripe i runs from MulDiv(i, 800, 256) to MulDiv(i + 1, 800, 256): 0, 3, 6, 9, 13, ...
  const int firstColumns[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4};
  for (int x = 0; x < 14; ++x) EXPECT_EQ(surface.pixel(x, 1), grey(firstColumns[x])) << x;
  for (int i = 0; i < 256; ++i) {
    const int left = MulDiv(i, 800, 256), right = MulDiv(i + 1, 800, 256);
    EXPECT_GE(right - left, 3);
    EXPECT_LE(right - left, 4);
    EXPECT_EQ(surface.pixel(left, 0), grey(i));
    EXPECT_EQ(surface.pixel(right - 1, 0), grey(i));
  }
}

TEST(DrawGradient, Style1Band128OfBlackToWhiteIsGrey128) {
  const Bitmap32 surface = gradient(1, 5, 768);
  EXPECT_EQ(surface.pixel(2, MulDiv(128, 768, 256)), grey(128));
  EXPECT_EQ(surface.pixel(0, 0), grey(0));
  EXPECT_EQ(surface.pixel(4, 767), grey(255));
}

TEST(DrawGradient, WhiteToBlackBandOneIs254) {
  const Bitmap32 surface = gradient(0, 1024, 1, kWhite, kBlack);
  EXPECT_EQ(surface.pixel(4, 0), grey(254));
  EXPECT_EQ(surface.pixel(1023, 0), grey(0));
}

TEST(DrawGradient, ChannelsInterpolateSeparatelyFromColourValueBytes) {
  // Start red 0x10, green 0x80, blue 0xF0; end red 0xF0, green 0x80, blue 0x10.
  const Bitmap32 surface = gradient(0, 256, 1, 0x00F08010, 0x001080F0);
  EXPECT_EQ(surface.pixel(0, 0), 0xFF1080F0u);
  EXPECT_EQ(surface.pixel(255, 0), 0xFFF08010u);
  EXPECT_EQ(surface.pixel(128, 0),
            opaquePixel(static_cast<std::uint8_t>(0x10 + MulDiv(128, 0xE0, 255)), 0x80,
                        static_cast<std::uint8_t>(0xF0 - MulDiv(128, 0xE0, 255))));
}

TEST(DrawGradient, Style4MirrorsRowsAbout768) {
  const Bitmap32 surface = gradient(4, 3, 768);
  EXPECT_EQ(surface.pixel(1, 0), grey(0));
  EXPECT_EQ(surface.pixel(1, 767), grey(0));
  EXPECT_EQ(surface.pixel(1, 383), grey(255));
  EXPECT_EQ(surface.pixel(1, 384), grey(255));
  // Rows 383 and 384 are painted last by the lower half's band 384.
  for (int i = 0; i < 383; ++i) {
    const Pixel32 expected = grey(MulDiv(i, 255, 384));
    ASSERT_EQ(surface.pixel(0, i), expected) << i;
    ASSERT_EQ(surface.pixel(2, 767 - i), expected) << i;
  }
}

struct MirrorCase {
  int size;
  std::vector<int> levels;  // along the mirrored axis
};

TEST(DrawGradient, Styles4And5OnOddAndSmallSizes) {
  const MirrorCase cases[] = {
      {5, {0, 128, 255, 128, 0}},  // R = 2: the middle row takes the end colour
      {4, {0, 255, 255, 0}},       // R = 2: both middle rows
      {3, {0, 255, 0}},            // R = 1
      {2, {255, 255}},             // R = 1: band 1 repaints both rows as mirrored rows
  };
  for (const MirrorCase& c : cases) {
    const Bitmap32 rows = gradient(4, 2, c.size);
    const Bitmap32 columns = gradient(5, c.size, 2);
    for (int i = 0; i < c.size; ++i) {
      const auto index = static_cast<std::size_t>(i);
      EXPECT_EQ(rows.pixel(1, i), grey(c.levels[index])) << "rows of " << c.size << " at " << i;
      EXPECT_EQ(columns.pixel(i, 1), grey(c.levels[index])) << "columns of " << c.size;
    }
  }
}

TEST(DrawGradient, Styles4And5PaintNothingBelowTwoRowsOrColumns) {
  EXPECT_EQ(test::pixelsOf(gradient(4, 4, 1, kWhite, kWhite)), std::vector<Pixel32>(4, kBlank));
  EXPECT_EQ(test::pixelsOf(gradient(5, 1, 4, kWhite, kWhite)), std::vector<Pixel32>(4, kBlank));
}

TEST(DrawGradient, Style12LastBandIsDegenerate) {
  const Bitmap32 surface = gradient(12, 1024, 768);
  EXPECT_EQ(surface.pixel(0, 0), grey(0));
  EXPECT_EQ(surface.pixel(1023, 767), grey(0));
  // Band 255 has no area, so the end colour never shows; band 254 hugs the rising diagonal.
  const auto pixels = surface.pixels();
  EXPECT_EQ(*std::max_element(pixels.begin(), pixels.end()), grey(254));
  EXPECT_EQ(surface.pixel(512, 383), grey(254));
  // Symmetric about the centre: (x, y) and (W - 1 - x, H - 1 - y) lie in the same band, up to
  // pixel centres exactly on a border, which the fill rule gives to one side only.
  for (int y = 0; y < 768; y += 37) {
    for (int x = 0; x < 1024; x += 41) {
      const auto level = static_cast<int>(surface.pixel(x, y) & 0xFF);
      const auto mirrored = static_cast<int>(surface.pixel(1023 - x, 767 - y) & 0xFF);
      ASSERT_LE(std::abs(level - mirrored), 1) << x << "," << y;
    }
  }
}

TEST(DrawGradient, ClosingStylesRunFromTheEdgesToTheCentre) {
  for (const std::uint8_t style : {std::uint8_t{2}, std::uint8_t{3}}) {
    const Bitmap32 surface = gradient(style, 1024, 768);
    // The corners lie in the first few ellipses only (their centre is 2 pixels off the middle),
    // and in the first rectangle only.
    const Pixel32 cornerLimit = grey(style == 2 ? 15 : 0);
    EXPECT_LE(surface.pixel(0, 0), cornerLimit) << int{style};
    EXPECT_LE(surface.pixel(1023, 767), cornerLimit) << int{style};
    EXPECT_GE(surface.pixel(513, 385), grey(250)) << int{style};
    // The level never falls from an edge towards the centre along the middle row.
    for (int x = 1; x <= 512; ++x) ASSERT_GE(surface.pixel(x, 384), surface.pixel(x - 1, 384));
  }
  // The first rectangle of style 3 is the whole area; the second is inset by 2 x 1.5 pixels.
  const Bitmap32 rectangles = gradient(3, 1020, 765);
  EXPECT_EQ(rectangles.pixel(1, 500), grey(0));
  EXPECT_EQ(rectangles.pixel(2, 500), grey(1));
  EXPECT_EQ(rectangles.pixel(500, 0), grey(0));
  EXPECT_EQ(rectangles.pixel(500, 1), grey(1));
}

TEST(DrawGradient, Style10RunsAlongTheFourEdges) {
  // W = 510 and H = 255 make band i meet the left edge on row i and the top edge on columns 2i
  // to 2i + 2; the triangles lean towards the centre, so the top edge's pixel 2i + 1 is the one
  // wholly inside.
  const Bitmap32 surface = gradient(10, 510, 255);
  for (const int i : {20, 60, 100}) {
    EXPECT_EQ(surface.pixel(0, i), grey(i)) << "left edge, downwards";
    EXPECT_EQ(surface.pixel(509, 254 - i), grey(i)) << "right edge, upwards";
    EXPECT_EQ(surface.pixel(2 * i + 1, 0), grey(i)) << "top edge, rightwards";
    EXPECT_EQ(surface.pixel(508 - 2 * i, 254), grey(i)) << "bottom edge, leftwards";
  }
  // Neighbouring triangles share their edges exactly: not one pixel of the blank scratch shows.
  for (const auto& [width, height] : {std::pair{510, 255}, std::pair{1024, 768}, {37, 11}}) {
    const Bitmap32 lighter = gradient(10, width, height, 0x00202020, 0x00E0E0E0);
    const auto pixels = lighter.pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kBlank), 0) << width << "x" << height;
  }
}

TEST(DrawGradient, EqualColoursGiveAUniformAreaInEveryStyle) {
  constexpr ColorValue kTeal = 0x00A08020;
  for (const std::uint8_t style : kStyles) {
    for (const auto& [width, height] : {std::pair{64, 48}, std::pair{1024, 768}, {33, 97}}) {
      const Bitmap32 surface = gradient(style, width, height, kTeal, kTeal);
      const auto pixels = surface.pixels();
      const auto off =
          std::find_if(pixels.begin(), pixels.end(), [](Pixel32 p) { return p != Color32(kTeal); });
      EXPECT_EQ(off, pixels.end()) << "style " << int{style} << " at " << width << "x" << height
                                   << ", pixel " << (off - pixels.begin());
    }
  }
}

TEST(DrawGradient, UnknownStylesLeaveTheAreaBlank) {
  constexpr std::uint8_t kUnknownStyles[] = {6, 7, 11, 13, 255};
  for (const std::uint8_t style : kUnknownStyles) {
    EXPECT_EQ(test::pixelsOf(gradient(style, 4, 3, kWhite, kWhite)),
              std::vector<Pixel32>(12, kBlank));
  }
}

TEST(DrawGradient, PaintsOnlyTheAreaAndClipsToTheSurface) {
  for (const std::uint8_t style : kStyles) {
    Bitmap32 surface = test::filled(50, 40, 0x12345678);
    DrawGradient(surface, style, kWhite, {0, 0, 30, 20}, kWhite);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 50; ++x) {
        const bool inside = x < 30 && y < 20;
        ASSERT_EQ(surface.pixel(x, y) == 0x12345678u, !inside)
            << int{style} << " " << x << "," << y;
      }
    }
    // A larger area than the surface paints the surface's part of it.
    Bitmap32 small = test::filled(7, 5, 0x12345678);
    DrawGradient(small, style, kBlack, {0, 0, 700, 500}, kWhite);
    const Bitmap32 full = gradient(style, 700, 500);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) ASSERT_EQ(small.pixel(x, y), full.pixel(x, y));
    }
  }
}

TEST(DrawGradient, TinyEmptyAndVastAreasAreSafe) {
  for (const std::uint8_t style : kStyles) {
    for (const auto& [width, height] :
         {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}, std::pair{3, 3}}) {
      const Bitmap32 surface = gradient(style, width, height);
      const std::set<Pixel32> levels(surface.pixels().begin(), surface.pixels().end());
      for (const Pixel32 level : levels) {
        EXPECT_EQ(level & 0xFF000000u, 0xFF000000u);
        EXPECT_EQ(level & 0xFF, (level >> 8) & 0xFF) << "a grey ramp stays grey";
      }
    }
    Bitmap32 untouched = test::filled(4, 4, 7);
    DrawGradient(untouched, style, kBlack, {0, 0, 0, 4}, kWhite);
    DrawGradient(untouched, style, kBlack, {0, 0, 4, -3}, kWhite);
    EXPECT_EQ(test::pixelsOf(untouched), std::vector<Pixel32>(16, 7));
    Bitmap32 empty;
    DrawGradient(empty, style, kBlack, {0, 0, 100, 100}, kWhite);
    // A vast area over a small surface costs no more than the surface.
    Bitmap32 corner = test::filled(6, 4, 7);
    DrawGradient(corner, style, kBlack, {0, 0, 1 << 30, 1 << 30}, kWhite);
    EXPECT_EQ(corner.pixel(0, 0) >> 24, 0xFFu) << int{style};
  }
}

}  // namespace
}  // namespace glimmer
