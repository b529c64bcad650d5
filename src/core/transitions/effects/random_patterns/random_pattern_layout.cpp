#include "core/transitions/effects/random_patterns/random_pattern_layout.h"

#include <algorithm>

#include "core/graphics/bitmap32.h"

namespace glimmer {
namespace {

int divisionsOf(int effect, int width, int height, int n) {
  switch (effect) {
    case 96:
      return std::min(n, height);
    case 97:
      return std::min(n, width);
    case 98:
      return std::min(n, height / 4);
    case 99:
      return std::min(n, height / 8);
    case 100:
      return 10;
    default:
      return 0;
  }
}

bool isStrips(int effect) {
  return effect == 96 || effect == 97;
}

// A coordinate p * q div d of the grid; d > 0, and the result lies within [-2 q, 2 q].
int gridCoordinate(std::int64_t p, std::int64_t q, std::int64_t d) {
  return static_cast<int>(p * q / d);
}

}  // namespace

RandomPatternLayout::RandomPatternLayout(int effect, int width, int height, int n)
    : effect_(effect),
      width_(width),
      height_(height),
      divisions_(std::max(divisionsOf(effect, width, height, n), 0)) {
  if (width <= 0 || height <= 0 || divisions_ == 0) return;
  const std::int64_t side = divisions_ + std::int64_t{1};
  entryCount_ = isStrips(effect) ? divisions_ : side * side;
  // A list longer than a picture can have pixels would only hold cells narrower than one
  // pixel; such a grid (a step count far beyond the picture's size) gets no frames.
  if (entryCount_ > kMaxBitmapPixels) entryCount_ = 0;
  const bool manyPerFrame = effect == 98 || effect == 99;
  takenPerFrame_ = manyPerFrame ? std::max(1, (divisions_ / 4) * 4) : 1;
}

Region RandomPatternLayout::regionOf(std::int64_t entry) const {
  if (isStrips(effect_)) return stripOf(entry);
  const std::int64_t side = divisions_ + std::int64_t{1};
  const std::int64_t a = entry % side;
  const std::int64_t b = entry / side;
  return effect_ == 98 ? cellOf(a, b) : ellipseAround(a, b);
}

Region RandomPatternLayout::stripOf(std::int64_t strip) const {
  const std::int64_t d = divisions_;
  if (effect_ == 96) {
    return Region::rectangle({0, gridCoordinate(height_, strip, d), static_cast<int>(width_),
                              gridCoordinate(height_, strip + 1, d)});
  }
  return Region::rectangle({gridCoordinate(width_, strip, d), 0,
                            gridCoordinate(width_, strip + 1, d), static_cast<int>(height_)});
}

Region RandomPatternLayout::cellOf(std::int64_t a, std::int64_t b) const {
  const std::int64_t d = divisions_;
  return Region::rectangle({gridCoordinate(width_, a, d), gridCoordinate(height_, b, d),
                            gridCoordinate(width_, a + 1, d), gridCoordinate(height_, b + 1, d)});
}

Region RandomPatternLayout::ellipseAround(std::int64_t a, std::int64_t b) const {
  const std::int64_t d = divisions_;
  // Truncating division toward zero, as everywhere in the effects: the cells left of and above
  // the picture end at -W div d and -H div d.
  return Region::ellipse({gridCoordinate(width_, a - 1, d), gridCoordinate(height_, b - 1, d),
                          gridCoordinate(width_, a + 1, d), gridCoordinate(height_, b + 1, d)});
}

}  // namespace glimmer
