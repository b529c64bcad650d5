#include "core/transitions/effects/fade_unfolds/fade_unfold_bands.h"

#include <algorithm>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

FadeUnfoldBands MakeFadeUnfoldBands(int effect, int width, int height, int n) {
  const double w = width;
  const double h = height;
  const int steps = std::max(n, 1);
  const double dx = w / steps;
  const double dy = h / steps;
  const int cw = ceilToInt(dx);  // the opaque band's width or height
  const int ch = ceilToInt(dy);
  const int softWidth = ceilToInt(0.1 * w);
  const int softHeight = ceilToInt(0.1 * h);
  switch (effect) {
    case 117:  // Fade Unfold From Left
      return {
          {0, 0, cw, height, dx, 0, steps},
          {static_cast<double>(cw), 0, softWidth, height, dx, 0, steps, RampMode::FallsToRight}};
    case 118:  // Fade Unfold From Right
      return {{w, 0, -cw, height, -dx, 0, steps + 1},
              {w - cw - softWidth, 0, softWidth, height, -dx, 0, steps, RampMode::RisesToRight}};
    case 119:  // Fade Unfold From Up
      return {{0, 0, width, ch, 0, dy, steps},
              {0, static_cast<double>(ch), width, softHeight, 0, dy, steps, RampMode::FallsDown}};
    case 120:  // Fade Unfold From Bottom
      return {{0, h, width, -ch, 0, -dy, steps + 1},
              {0, h - ch - softHeight, width, softHeight, 0, -dy, steps, RampMode::RisesDown}};
    default:
      return {};
  }
}

}  // namespace glimmer
