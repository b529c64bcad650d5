#include "core/graphics/bitmap_compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/blend_rule.h"
#include "core/graphics/row_stores.h"

namespace glimmer {
namespace {

Bitmap32 randomBitmap(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap32 bitmap(width, height);
  for (Pixel32& pixel : bitmap.pixels()) pixel = static_cast<Pixel32>(random());
  return bitmap;
}

// The two-step way: an opaque copy of the background (or a clear), then the draw.
Bitmap32 twoSteps(const Bitmap32& destination, const Bitmap32* under, Pixel32 color,
                  const Bitmap32& source) {
  Bitmap32 expected = destination;
  if (under != nullptr) {
    Bitmap32 opaqueUnder = *under;
    opaqueUnder.drawMode = DrawMode::Opaque;
    drawBitmap(expected, {0, 0}, opaqueUnder);
  } else {
    clearBitmap(expected, color);
  }
  drawBitmap(expected, {0, 0}, source);
  return expected;
}

struct ComposeCase {
  int underWidth, underHeight, sourceWidth, sourceHeight;
  DrawMode mode;
  int master;
};

TEST(ComposeOver, GivesThePixelsOfACopyFollowedByADraw) {
  const ComposeCase cases[] = {
      {37, 5, 37, 5, DrawMode::Blend, 128},  {37, 5, 37, 5, DrawMode::Blend, 0},
      {37, 5, 37, 5, DrawMode::Opaque, 255}, {20, 3, 37, 5, DrawMode::Blend, 200},
      {37, 5, 20, 3, DrawMode::Blend, 77},   {50, 9, 50, 9, DrawMode::Blend, 255},
  };
  for (const ComposeCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.underWidth << "x" << c.underHeight << " under " << c.sourceWidth << "x"
                 << c.sourceHeight << " master " << c.master);
    const Bitmap32 destination = randomBitmap(37, 5, 1);
    Bitmap32 under = randomBitmap(c.underWidth, c.underHeight, 2);
    under.drawMode = DrawMode::Blend;  // the background is copied whatever its mode
    Bitmap32 source = randomBitmap(c.sourceWidth, c.sourceHeight, 3);
    source.drawMode = c.mode;
    source.masterAlpha = static_cast<std::uint8_t>(c.master);

    Bitmap32 composed = destination;
    composeOver(composed, under, source);
    const Bitmap32 copiedThenDrawn = twoSteps(destination, &under, 0, source);
    EXPECT_TRUE(std::equal(composed.pixels().begin(), composed.pixels().end(),
                           copiedThenDrawn.pixels().begin()));

    Bitmap32 overColor = destination;
    composeOverColor(overColor, 0x11223344, source);
    const Bitmap32 expected = twoSteps(destination, nullptr, 0x11223344, source);
    EXPECT_TRUE(std::equal(overColor.pixels().begin(), overColor.pixels().end(),
                           expected.pixels().begin()));
  }
}

TEST(ComposeOver, WithinAnAreaGivesTheWholeComposingThereAndWritesNothingElse) {
  // A destination larger than the pictures (a window), areas inside, across and off the edges.
  const Rect areas[] = {{0, 0, 40, 8},  {3, 1, 17, 4},    {30, 0, 40, 8}, {-5, -2, 60, 20},
                        {36, 4, 37, 5}, {10, 10, 20, 20}, {12, 2, 12, 6}};
  const Bitmap32 destination = randomBitmap(40, 8, 4);
  Bitmap32 under = randomBitmap(37, 5, 5);
  Bitmap32 source = randomBitmap(37, 5, 6);
  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 140;
  Bitmap32 wholeOver = destination;
  composeOver(wholeOver, under, source);
  Bitmap32 wholeOverColor = destination;
  composeOverColor(wholeOverColor, 0x11223344, source);
  for (const Rect& area : areas) {
    SCOPED_TRACE(::testing::Message()
                 << area.left << "," << area.top << " " << area.right << "," << area.bottom);
    Bitmap32 over = destination;
    composeOver(over, area, under, source);
    Bitmap32 overColor = destination;
    composeOverColor(overColor, area, 0x11223344, source);
    for (int y = 0; y < destination.height(); ++y) {
      for (int x = 0; x < destination.width(); ++x) {
        const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        ASSERT_EQ(over.pixel(x, y), (inside ? wholeOver : destination).pixel(x, y))
            << x << "," << y;
        ASSERT_EQ(overColor.pixel(x, y), (inside ? wholeOverColor : destination).pixel(x, y))
            << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace glimmer

namespace glimmer {
namespace {

// A frame larger than the streaming threshold is written with streaming stores: the pixels are
// still those of the per-pixel rule, whole pictures and a cut area alike.
TEST(ComposeOver, FramesBeyondTheStreamingSizeGiveThePixelRule) {
  constexpr int kWidth = 2050;
  constexpr int kHeight = 2049;
  static_assert(std::size_t{kWidth} * kHeight * sizeof(Pixel32) >= kStreamingAreaBytes);
  const Bitmap32 under = randomBitmap(kWidth, kHeight, 21);
  Bitmap32 source = randomBitmap(kWidth, kHeight, 22);
  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 201;
  setAllAlphaOpaque(source);  // as the fades make their pictures
  Bitmap32 over(kWidth, kHeight);
  composeOver(over, under, source);
  Bitmap32 overColor(kWidth, kHeight);
  composeOverColor(overColor, 0xFF000000u, source);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel32 s = source.pixel(x, y);
      wrong += over.pixel(x, y) != blendPixel(under.pixel(x, y), s, 201) ? 1 : 0;
      wrong += overColor.pixel(x, y) != blendPixel(0xFF000000u, s, 201) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace glimmer
