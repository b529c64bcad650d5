#include "core/transitions/effects/pieces/slide_piece.h"

#include <algorithm>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

// One axis of a slide: where the shifted content lands and which part of it is taken, both cut
// to [low, high).
struct AxisSpan {
  int destLow;
  int destHigh;
  int sourceLow;
  int sourceHigh;
};

AxisSpan shiftedSpan(double offset, int low, int high) {
  // Content that has moved more than the region's extent away has left it; the clamps keep the
  // arithmetic below in range for absurd offsets without changing which side it left on.
  if (offset >= 0) {
    const int destLow = std::min(rnd(offset + low), high + 1);
    return {destLow, high, low, high + low - destLow};
  }
  const int destHigh = std::max(rnd(offset + high), low - 1);
  return {low, destHigh, high + low - destHigh, high};
}

}  // namespace

void TSlide::Init(const SlideSpec& shape, int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stepsLeft_ = shape.steps;
  x_ = shape.x;
  y_ = shape.y;
  dx_ = shape.dx;
  dy_ = shape.dy;
  regionLeft_ = std::clamp(shape.region.left, 0, width_);
  regionRight_ = std::clamp(shape.region.right, regionLeft_, width_);
  regionTop_ = std::clamp(shape.region.top, 0, height_);
  regionBottom_ = std::clamp(shape.region.bottom, regionTop_, height_);
  source_ = shape.source;
  destRect_ = {};
  sourceRect_ = {};
}

bool TSlide::Step() {
  if (stepsLeft_ <= 0) return false;
  --stepsLeft_;
  x_ += dx_;
  y_ += dy_;
  const AxisSpan h = shiftedSpan(x_, regionLeft_, regionRight_);
  const AxisSpan v = shiftedSpan(y_, regionTop_, regionBottom_);
  if (h.destHigh < h.destLow || v.destHigh < v.destLow) {
    // The content has left the region entirely.
    destRect_ = {};
    sourceRect_ = {};
  } else {
    destRect_ = {h.destLow, v.destLow, h.destHigh, v.destHigh};
    sourceRect_ = {h.sourceLow, v.sourceLow, h.sourceHigh, v.sourceHigh};
  }
  return stepsLeft_ > 0;
}

bool TSlide::HasNothingToCopy() const {
  return sourceRect_.left == 0 && sourceRect_.top == 0 && sourceRect_.right == 0;
}

}  // namespace glimmer
