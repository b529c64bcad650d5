/*
 * Moves a hard-edged band over the picture and reports the part to copy. Init must come first;
 * each Step clips the band at the current anchor and then moves it, so the rectangles lag one move
 * behind X and Y.
 */
#include "core/transitions/effects/pieces/fold_piece.h"

#include <algorithm>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

bool within(double value, int high) {
  return value >= 0 && value <= high;
}

}  // namespace

void TFold::Init(const FoldSpec& shape, int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stepsLeft_ = shape.steps;
  x_ = shape.x;
  y_ = shape.y;
  bandWidth_ = shape.bandWidth;
  bandHeight_ = shape.bandHeight;
  dx_ = shape.dx;
  dy_ = shape.dy;
  sourceRect_ = {};
  destRect_ = {};
}

bool TFold::anchorTouchesPicture() const {
  // Extents may be negative, so the second edge can lie before the anchor: 100 with extent -10
  // spans 90 to 100, which is why Step sorts the edges.
  return (within(x_, width_) || within(x_ + bandWidth_, width_)) &&
         (within(y_, height_) || within(y_ + bandHeight_, height_));
}

bool TFold::Step() {
  if (stepsLeft_ <= 0) return false;
  --stepsLeft_;
  if (anchorTouchesPicture()) {
    // One edge of each axis lies inside the picture, so the clipped band is never inverted.
    const Rect band{std::max(rnd(std::min(x_, x_ + bandWidth_)), 0),
                    std::max(rnd(std::min(y_, y_ + bandHeight_)), 0),
                    std::min(rnd(std::max(x_, x_ + bandWidth_)), width_),
                    std::min(rnd(std::max(y_, y_ + bandHeight_)), height_)};
    sourceRect_ = band;
    destRect_ = band;
  } else {
    sourceRect_ = {};
    destRect_ = {};
  }
  x_ += dx_;
  y_ += dy_;
  return stepsLeft_ > 0;
}

// Matches the all-zero rectangle left by Init or by a band out of sight; left and right both 0
// already mean no width, so bottom is not tested.
bool TFold::HasNothingToCopy() const {
  return sourceRect_.left == 0 && sourceRect_.top == 0 && sourceRect_.right == 0;
}

}  // namespace glimmer
