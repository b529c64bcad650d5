#include "core/transitions/effects/shapes/corner_regions.h"

#include "core/transitions/effects/shapes/triangle_region.h"

namespace glimmer {
namespace {

enum class Corner { UpLeft, UpRight, BottomRight, BottomLeft };

// The right triangle in a corner: its legs run legX along the horizontal edge and legY along
// the vertical edge, into the picture.
Region cornerTriangle(Corner corner, const ShapeFrame& frame, int legX, int legY) {
  const bool right = corner == Corner::UpRight || corner == Corner::BottomRight;
  const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
  const int x = right ? frame.w : 0;
  const int y = bottom ? frame.h : 0;
  return Tri({x, y}, {x, bottom ? y - legY : y + legY}, {right ? x - legX : x + legX, y});
}

Region cornerTriangle(Corner corner, const ShapeFrame& frame) {
  return cornerTriangle(corner, frame, frame.sx(), frame.sy());
}

// 77 to 80: one corner, legs of twice the distance so that the last frame covers the picture.
Region diagonalUnfold(Corner corner, const ShapeFrame& frame) {
  return cornerTriangle(corner, frame, frame.ceilOverN(2 * frame.i * frame.w),
                        frame.ceilOverN(2 * frame.i * frame.h));
}

Region cornerPair(Corner first, Corner second, const ShapeFrame& frame) {
  Region region = cornerTriangle(first, frame);
  region |= cornerTriangle(second, frame);
  return region;
}

Region diamondIn(const ShapeFrame& frame) {
  Region region = cornerPair(Corner::UpLeft, Corner::UpRight, frame);
  region |= cornerPair(Corner::BottomRight, Corner::BottomLeft, frame);
  return region;
}

}  // namespace

bool isCornerEffect(int effect) {
  return (effect >= 77 && effect <= 80) || effect == 92 || effect == 94 || effect == 95;
}

Region cornerRegion(int effect, const ShapeFrame& frame) {
  switch (effect) {
    case 77:
      return diagonalUnfold(Corner::UpLeft, frame);
    case 78:
      return diagonalUnfold(Corner::UpRight, frame);
    case 79:
      return diagonalUnfold(Corner::BottomRight, frame);
    case 80:
      return diagonalUnfold(Corner::BottomLeft, frame);
    case 92:
      return diamondIn(frame);
    case 94:
      return cornerPair(Corner::UpLeft, Corner::BottomRight, frame);
    case 95:
      return cornerPair(Corner::UpRight, Corner::BottomLeft, frame);
    default:
      return {};
  }
}

}  // namespace glimmer
