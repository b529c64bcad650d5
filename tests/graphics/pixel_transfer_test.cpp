#include "core/graphics/pixel_transfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace glimmer {
namespace {

__extension__ typedef __int128 Wide;

Bitmap32 randomBitmap(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap32 bitmap(width, height);
  for (Pixel32& pixel : bitmap.pixels()) pixel = static_cast<Pixel32>(random());
  return bitmap;
}

// The nearest source index of destination pixel d, straight from the rule: the source position
// of its centre in 16.16 fixed point, by one division.
int nearestIndex(int d, int destinationStart, int destinationSize, int sourceStart,
                 int sourceSize) {
  const Wide numerator = (Wide{2} * (d - destinationStart) + 1) * sourceSize << 16;
  const auto offset = static_cast<std::int64_t>(numerator / (Wide{2} * destinationSize));
  return static_cast<int>(((std::int64_t{sourceStart} << 16) + offset) >> 16);
}

struct StretchCase {
  Rect destinationRect;
  Rect sourceRect;
  Rect window;
};

// Shrinking and enlarging on either axis, by whole and uneven factors, with windows that cut
// the destination anywhere: each pixel must be the one under its centre, every row and column
// worked out on its own.
TEST(NearestStretch, EveryPixelIsTheSourcePixelUnderItsCentre) {
  const StretchCase cases[] = {
      {{0, 0, 100, 40}, {0, 0, 300, 40}, {0, 0, 100, 40}},     // shrink across, rows 1:1
      {{0, 0, 37, 40}, {5, 0, 290, 40}, {3, 2, 30, 39}},       // uneven shrink, cut window
      {{10, 3, 90, 33}, {0, 0, 17, 7}, {0, 0, 100, 40}},       // enlarge both ways: rows repeat
      {{0, 0, 100, 40}, {100, 0, 300, 11}, {41, 17, 99, 40}},  // shrink across, enlarge down
      {{-20, -5, 130, 60}, {3, 4, 260, 38}, {0, 0, 100, 40}},  // reaching outside the picture
      {{0, 0, 1, 40}, {0, 0, 300, 40}, {0, 0, 100, 40}},       // one column
  };
  const Bitmap32 source = randomBitmap(300, 40, 1);
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.destinationRect.right << " from " << c.sourceRect.right
                                      << " window " << c.window.left);
    const Bitmap32 before = randomBitmap(100, 40, 2);
    Bitmap32 destination = before;
    transferRect(destination, c.destinationRect, source, c.sourceRect, TransferMode{}, c.window);
    int wrong = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 100; ++x) {
        const bool drawn = x >= c.destinationRect.left && x < c.destinationRect.right &&
                           y >= c.destinationRect.top && y < c.destinationRect.bottom &&
                           x >= c.window.left && x < c.window.right && y >= c.window.top &&
                           y < c.window.bottom;
        Pixel32 expected = before.pixel(x, y);
        if (drawn) {
          const int sx = nearestIndex(x, c.destinationRect.left, c.destinationRect.width(),
                                      c.sourceRect.left, c.sourceRect.width());
          const int sy = nearestIndex(y, c.destinationRect.top, c.destinationRect.height(),
                                      c.sourceRect.top, c.sourceRect.height());
          if (sx < source.width() && sy < source.height()) expected = source.pixel(sx, sy);
        }
        wrong += destination.pixel(x, y) != expected ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace glimmer

namespace glimmer {
namespace {

// Stretches whose target is larger than the streaming threshold write their rows with streaming
// stores (and make repeated rows anew rather than copying them), and so do copies, and parts of
// a few megabytes of a picture that large (a door half): every pixel is still the one under its
// centre, and nothing outside the target is written.
TEST(NearestStretch, TargetsBeyondTheStreamingSizeKeepThePixelUnderEachCentre) {
  constexpr int kWidth = 2100;
  constexpr int kHeight = 2000;
  const Rect target{0, 0, kWidth, kHeight};
  const StretchCase cases[] = {
      {target, {0, 0, 3001, kHeight}, target},                 // shrink across by less than two
      {target, {5, 7, 705, 507}, target},                      // enlarge both ways: rows repeat
      {{-3, 0, kWidth, kHeight}, {0, 0, 9000, 1500}, target},  // shrink by more than four
      {{0, 0, 1049, kHeight}, {0, 0, 1500, kHeight}, target},  // a door half
      {{1051, 0, kWidth, kHeight}, {1500, 0, 3001, kHeight}, target},  // the other half
      {target, {7, 0, kWidth + 7, kHeight}, target},                   // a copy
      {{0, 3, 1050, kHeight}, {900, 0, 1950, kHeight - 3}, target},    // a copy of a part
  };
  const Bitmap32 source = randomBitmap(9000, 2000, 3);
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(c.sourceRect.right);
    Bitmap32 destination(kWidth, kHeight);
    transferRect(destination, c.destinationRect, source, c.sourceRect, TransferMode{}, c.window);
    std::vector<int> columns(kWidth);
    for (int x = 0; x < kWidth; ++x) {
      columns[static_cast<std::size_t>(x)] =
          nearestIndex(x, c.destinationRect.left, c.destinationRect.width(), c.sourceRect.left,
                       c.sourceRect.width());
    }
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      const int sy = nearestIndex(y, c.destinationRect.top, c.destinationRect.height(),
                                  c.sourceRect.top, c.sourceRect.height());
      for (int x = 0; x < kWidth; ++x) {
        const bool drawn = x >= c.destinationRect.left && x < c.destinationRect.right &&
                           y >= c.destinationRect.top && y < c.destinationRect.bottom;
        const Pixel32 expected =
            drawn ? source.pixel(columns[static_cast<std::size_t>(x)], sy) : Pixel32{0};
        wrong += destination.pixel(x, y) != expected ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace glimmer
