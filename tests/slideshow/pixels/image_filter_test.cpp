#include "core/slideshow/pixels/image_filter.h"

#include <gtest/gtest.h>

#include "core/slideshow/pixels/make_grey.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

using test::bitmapOf;
using test::pixelsOf;

// Distinct grey pixels, so that greying leaves them as they are and only positions can change.
Bitmap32 threeByTwo() {
  return bitmapOf({{0xFF010101, 0xFF020202, 0xFF030303},  //
                   {0xFF040404, 0xFF050505, 0xFF060606}});
}

struct FilterCase {
  int bits;
  Bitmap32 expected;
};

TEST(ApplyImageFilter, MirrorsFlipsAndTurnsByTheBits) {
  const FilterCase cases[] = {
      {0, threeByTwo()},
      {1, bitmapOf({{0xFF030303, 0xFF020202, 0xFF010101},  //
                    {0xFF060606, 0xFF050505, 0xFF040404}})},
      {2, bitmapOf({{0xFF040404, 0xFF050505, 0xFF060606},  //
                    {0xFF010101, 0xFF020202, 0xFF030303}})},
      {3, bitmapOf({{0xFF060606, 0xFF050505, 0xFF040404},  //
                    {0xFF030303, 0xFF020202, 0xFF010101}})},
      {8, threeByTwo()},  // unknown bits do nothing
  };
  for (const FilterCase& c : cases) {
    Bitmap32 bitmap = threeByTwo();
    ApplyImageFilter(bitmap, c.bits);
    EXPECT_EQ(pixelsOf(bitmap), pixelsOf(c.expected)) << "bits " << c.bits;
  }
}

TEST(ApplyImageFilter, SevenMirrorsFlipsAndGreys) {
  Bitmap32 bitmap = bitmapOf({{0xFFFF0000, 0xFF0000FF},  //
                              {0x80000000, 0x00FFFFFF}});
  ApplyImageFilter(bitmap, 7);
  EXPECT_EQ(pixelsOf(bitmap), pixelsOf(bitmapOf({{0x00FFFFFF, 0x80000000},  //
                                                 {0xFF4C4C4C, 0xFF1A1A1A}})));
}

TEST(ApplyImageFilter, OddSizesKeepTheMiddleRowAndColumn) {
  Bitmap32 bitmap = bitmapOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  ApplyImageFilter(bitmap, 3);
  EXPECT_EQ(pixelsOf(bitmap), pixelsOf(bitmapOf({{9, 8, 7}, {6, 5, 4}, {3, 2, 1}})));
  Bitmap32 empty;
  ApplyImageFilter(empty, 7);
  EXPECT_TRUE(empty.empty());
}

struct GreyCase {
  Pixel32 pixel;
  Pixel32 expected;
};

TEST(MakeGrey, WeightsBlueGreenRedWithExtendedRoundingAndKeepsAlpha) {
  const GreyCase cases[] = {
      {0xFFFF0000, 0xFF1A1A1A},  // red: 25.5 rounds to 26
      {0xFF0000FF, 0xFF4C4C4C},  // blue: 76.5 rounds to 76
      {0x80FF0000, 0x801A1A1A},  // alpha kept
      {0xFF00FF00, 0xFF999999},  // green: 153
      {0xFFFFFFFF, 0xFFFFFFFF}, {0x00000000, 0x00000000},
      {0xFF000005, 0xFF020202},  // 1.5 rounds to 2
      {0xFF00000F, 0xFF040404},  // 4.5 rounds to 4
      {0xFF050000, 0xFF000000},  // 0.5 rounds to 0
      {0xFF0F0000, 0xFF020202},  // 1.5 rounds to 2
      {0x12345678, 0x125D5D5D},  // 0.3 * 120 + 0.6 * 86 + 0.1 * 52 = 92.8
  };
  for (const GreyCase& c : cases) {
    Bitmap32 bitmap = bitmapOf({{c.pixel}});
    MakeGrey(bitmap);
    EXPECT_EQ(bitmap.pixel(0, 0), c.expected) << std::hex << c.pixel;
  }
}

}  // namespace
}  // namespace glimmer
