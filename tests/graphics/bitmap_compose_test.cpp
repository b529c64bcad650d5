#include "core/graphics/bitmap_compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/graphics/bitmap_draw.h"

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

}  // namespace
}  // namespace glimmer
