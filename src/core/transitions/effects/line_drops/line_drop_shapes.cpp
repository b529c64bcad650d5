/*
 * Computes the geometry of a line drop without drawing: the band's starting state, and a smear for
 * whatever anchor the caller passes in. Both functions switch on the same sub-index, so a band's
 * direction and the side its smear covers must change together.
 */
#include "core/transitions/effects/line_drops/line_drop_shapes.h"

#include <algorithm>

#include "core/graphics/pixel_transfer.h"
#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

FoldSpec MakeLineDropBand(int subIndex, int width, int height, int n) {
  const double w = width;
  const double h = height;
  // Rounded up while the anchor moves by the exact fraction, so successive bands may overlap but
  // leave no gap: width 100 with n = 8 gives 13 pixels moving 12.5.
  const int bandWidth = ceilToInt(w / n);
  const int bandHeight = ceilToInt(h / n);
  switch (subIndex) {
    case 1:
      return {0, 0, bandWidth, height, w / n, 0, n};
    case 2:
      return {w, 0, -bandWidth, height, -w / n, 0, n};
    case 3:
      return {0, 0, width, bandHeight, 0, h / n, n};
    case 4:
      return {0, h, width, -bandHeight, 0, -h / n, n};
    default:
      return {};
  }
}

LineSmear MakeLineSmear(int subIndex, double anchorX, double anchorY, int width, int height) {
  const int x = rnd(anchorX);
  const int y = rnd(anchorY);
  const int lineX = std::clamp(x, 0, width - 1);
  const int lineY = std::clamp(y, 0, height - 1);
  const Rect column{lineX, 0, lineX + 1, height};
  const Rect row{0, lineY, width, lineY + 1};
  LineSmear smear;
  switch (subIndex) {
    case 1:
      smear = {column, {x, 0, width, height}};
      break;
    case 2:
      smear = {column, {0, 0, x, height}};
      break;
    case 3:
      smear = {row, {0, y, width, height}};
      break;
    case 4:
      smear = {row, {0, 0, width, y}};
      break;
    default:
      return {};
  }
  smear.destRect = intersectRects(smear.destRect, {0, 0, width, height});
  // With sub-index 2 an anchor at 0 leaves no width to smear, and the result becomes the all-zero
  // rectangle.
  if (smear.destRect.isEmpty()) smear.destRect = {};
  return smear;
}

}  // namespace glimmer
