#include "core/transitions/effects/boxes/centred_box.h"

#include <algorithm>
#include <cstdint>

#include "core/graphics/pixel_transfer.h"
#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

int BoxStep(int width, int n) {
  return std::max(width / std::max(n, 1), 1);
}

Rect CentredBox(int f, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const double proportion = static_cast<double>(height) / width;
  const std::int64_t halfHeight = rnd(f * proportion);
  const std::int64_t centreX = width / 2;
  const std::int64_t centreY = height / 2;
  const Rect box{saturateToInt(centreX - f), saturateToInt(centreY - halfHeight),
                 saturateToInt(centreX + f), saturateToInt(centreY + halfHeight)};
  const Rect inside = intersectRects(box, {0, 0, width, height});
  return inside.isEmpty() ? Rect{} : inside;
}

}  // namespace glimmer
