#include "core/slideshow/pixels/place_rect.h"

#include <gtest/gtest.h>

#include <limits>

namespace glimmer {
namespace {

struct PlaceCase {
  int code;
  Rect expected;
};

TEST(PlaceRect, PositionCodesOfA100By50OverlayOn800By600WithMargins10And20) {
  const Bitmap32 target(800, 600);
  const Bitmap32 overlay(100, 50);
  const PlaceCase cases[] = {
      {0, {10, 20, 110, 70}},     // top left
      {1, {690, 20, 790, 70}},    // top right
      {2, {360, 20, 460, 70}},    // top centre: the margin shifts right
      {3, {10, 530, 110, 580}},   // bottom left
      {4, {690, 530, 790, 580}},  // bottom right
      {5, {360, 530, 460, 580}},  // bottom centre
      {8, {360, 295, 460, 345}},  // centre
      {6, {360, 295, 460, 345}}, {-1, {360, 295, 460, 345}},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PlaceRect(target, overlay, c.code, 10, 20), c.expected) << "code " << c.code;
  }
}

TEST(PlaceRect, CentringTruncatesTowardZeroForOversizedOverlays) {
  // (100 - 103) div 2 is -1, not -2.
  EXPECT_EQ(placeByPositionCode(100, 100, 103, 103, 7, 0, 0), (Rect{-1, -1, 102, 102}));
  EXPECT_EQ(placeByPositionCode(100, 100, 101, 101, 7, 0, 0), (Rect{0, 0, 101, 101}));
}

TEST(PlaceRect, HugeMarginsAreHeldAtTheIntegerLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const Rect farRight = placeByPositionCode(800, 600, 100, 50, 0, kMax, kMax);
  EXPECT_EQ(farRight, (Rect{kMax, kMax, kMax, kMax}));
  const Rect farLeft = placeByPositionCode(800, 600, 100, 50, 4, kMax, kMax);
  EXPECT_EQ(farLeft.left, 800 - 100 - static_cast<long long>(kMax));
  const Rect belowMinimum = placeByPositionCode(800, 600, 100, 50, 0, kMin, kMin);
  EXPECT_EQ(belowMinimum, (Rect{kMin, kMin, kMin + 100, kMin + 50}));
}

}  // namespace
}  // namespace glimmer
