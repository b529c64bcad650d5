#pragma once

#include <cstdint>

#include "core/graphics/rect.h"
#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

// The picture size, the step count and the frame counter of one frame of a triangle region
// effect, with the distances the effects share. Products such as i * W are exact integers
// before they are divided in double precision.
struct ShapeFrame {
  std::int64_t i = 0;  // frame counter, 0 to N (N + 1 in the last frame of Triangles)
  int w = 0;
  int h = 0;
  int n = 1;

  // ceil(numerator / N) for an exact integer numerator.
  int ceilOverN(std::int64_t numerator) const {
    return ceilToInt(static_cast<double>(numerator) / n);
  }
  int sx() const { return ceilOverN(i * w); }
  int sy() const { return ceilOverN(i * h); }
  Point centre() const { return {w / 2, h / 2}; }
};

}  // namespace glimmer
