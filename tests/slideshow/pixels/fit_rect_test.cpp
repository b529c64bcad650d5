#include "core/slideshow/pixels/fit_rect.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

struct FitCase {
  int areaWidth, areaHeight, pictureWidth, pictureHeight;
  Rect expected;
};

TEST(FitRect, KeepsTheAspectRoundsHalvesToEvenAndCentres) {
  const FitCase cases[] = {
      {1024, 768, 300, 200, {0, 42, 1024, 725}},  // 682.67 rounds to 683
      {800, 600, 800, 600, {0, 0, 800, 600}},     // same aspect: full width
      {800, 600, 400, 600, {200, 0, 600, 600}},   // tall picture
      {1024, 768, 2000, 500, {0, 256, 1024, 512}},
      {10, 10, 4, 1, {0, 4, 10, 6}},                         // 2.5 rounds to 2, not 3
      {10, 10, 20, 7, {0, 3, 10, 7}},                        // 3.5 rounds to 4
      {10, 10, 1, 4, {4, 0, 6, 10}},                         // 2.5 across
      {1, 1, 1000, 1, {0, 0, 1, 0}},                         // 0.001 rounds to no height
      {1920, 1080, 1000000, 1000000, {420, 0, 1500, 1080}},  // products beyond 32 bits
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitRect(c.areaWidth, c.areaHeight, c.pictureWidth, c.pictureHeight), c.expected)
        << c.areaWidth << "x" << c.areaHeight << " " << c.pictureWidth << "x" << c.pictureHeight;
  }
}

TEST(FitRect, ZeroSizesGiveTheWholeArea) {
  const FitCase cases[] = {
      {800, 600, 0, 50, {0, 0, 800, 600}},
      {800, 600, 50, 0, {0, 0, 800, 600}},
      {0, 600, 50, 50, {0, 0, 0, 600}},
      {800, 0, 50, 50, {0, 0, 800, 0}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitRect(c.areaWidth, c.areaHeight, c.pictureWidth, c.pictureHeight), c.expected);
  }
}

}  // namespace
}  // namespace glimmer
