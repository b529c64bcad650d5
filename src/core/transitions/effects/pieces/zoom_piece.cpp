/*
 * Init stores the start state and empties both rectangles; each Step then moves the target's edges
 * and rounds them from the unrounded doubles, so rounding errors do not add up from step to step.
 */
#include "core/transitions/effects/pieces/zoom_piece.h"

#include <algorithm>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

void TZoom::Init(const ZoomStart& shape, int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stepsLeft_ = shape.steps;
  x_ = shape.x;
  y_ = shape.y;
  zoomWidth_ = shape.zoomWidth;
  zoomHeight_ = shape.zoomHeight;
  dLeft_ = shape.dLeft;
  dRight_ = shape.dRight;
  dTop_ = shape.dTop;
  dBottom_ = shape.dBottom;
  source_ = {std::clamp(shape.source.left, 0, width_), std::clamp(shape.source.top, 0, height_),
             std::clamp(shape.source.right, 0, width_),
             std::clamp(shape.source.bottom, 0, height_)};
  destRect_ = {};
  sourceRect_ = {};
}

bool TZoom::Step() {
  if (stepsLeft_ <= 0) return false;
  --stepsLeft_;
  x_ += dLeft_;
  y_ += dTop_;
  // The right edge is x_ + zoomWidth_, and x_ has already moved by dLeft_, so the width takes only
  // the difference: dLeft_ -2 and dRight_ 3 widen it by 5.
  zoomWidth_ += dRight_ - dLeft_;
  zoomHeight_ += dBottom_ - dTop_;
  destRect_ = {rnd(x_), rnd(y_), rnd(x_ + zoomWidth_), rnd(y_ + zoomHeight_)};
  sourceRect_ = source_;
  return stepsLeft_ > 0;
}

}  // namespace glimmer
