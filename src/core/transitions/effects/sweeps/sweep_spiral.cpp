/*
 * Moves a block along a rectangular spiral, one axis at a time, with the four limits as its only
 * memory of the path. The constructor sets the start, the limits and a first run to the right;
 * after that each frame takes block, then advance, then done. Positions are 64-bit and may lie
 * outside the picture, and block cuts them back before they become int.
 */
#include "core/transitions/effects/sweeps/sweep_spiral.h"

#include <algorithm>
#include <cmath>

namespace glimmer {
namespace {

std::int64_t ceilOf(double value) {
  return static_cast<std::int64_t>(std::ceil(value));
}

}  // namespace

// The speed is the height divided by a real quarter of N, rounded up: height 600 with N 40 gives
// 600 / 10 = 60 pixels a frame.
SweepSpiral::SweepSpiral(bool outward, int width, int height, int n)
    : outward_(outward),
      width_(width),
      height_(height),
      blockWidth_(ceilOf(width / 8.0)),
      blockHeight_(ceilOf(height / 8.0)),
      // Taken from the height and used in both directions.
      speed_(ceilOf(height / (std::max(n, 1) / 4.0))) {
  if (outward_) {
    xmin_ = width_ / 2 - blockWidth_;
    ymin_ = height_ / 2 - blockHeight_;
    xmax_ = width_ / 2;
    ymax_ = height_ / 2;
    x_ = xmin_;
    y_ = ymin_;
  } else {
    // Inward limits lie one pixel outside the picture: width 800 gives a block of 100 and xmax
    // 701, and block trims the overhang.
    xmin_ = -1;
    ymin_ = -1;
    xmax_ = width_ - blockWidth_ + 1;
    ymax_ = height_ - blockHeight_ + 1;
  }
  dx_ = speed_;
}

Rect SweepSpiral::block() const {
  const std::int64_t left = std::max<std::int64_t>(x_, 0);
  const std::int64_t top = std::max<std::int64_t>(y_, 0);
  const std::int64_t right = std::min(x_ + blockWidth_, width_);
  const std::int64_t bottom = std::min(y_ + blockHeight_, height_);
  if (left >= right || top >= bottom) return Rect{};
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
              static_cast<int>(bottom)};
}

void SweepSpiral::advance() {
  x_ += dx_;
  y_ += dy_;
  turnAtLimit();
}

void SweepSpiral::turnAtLimit() {
  // Outward the limits move away from the centre, inward towards it.
  const std::int64_t sign = outward_ ? 1 : -1;
  // Testing the direction too keeps a block resting on a limit from turning there again. The limit
  // moved is that of the side just travelled along: after the top run inward, ymin drops by a
  // block, so the later upward run stops below the covered strip.
  if (x_ >= xmax_ && dx_ > 0) {
    ymin_ -= sign * blockHeight_;
    dy_ = dx_;
    dx_ = 0;
    x_ = xmax_;
  } else if (y_ >= ymax_ && dy_ > 0) {
    xmax_ += sign * blockWidth_;
    dx_ = -dy_;
    dy_ = 0;
    y_ = ymax_;
  } else if (x_ <= xmin_ && dx_ < 0) {
    ymax_ += sign * blockHeight_;
    dy_ = dx_;
    dx_ = 0;
    x_ = xmin_;
  } else if (y_ <= ymin_ && dy_ < 0) {
    xmin_ -= sign * blockWidth_;
    dx_ = -dy_;
    dy_ = 0;
    y_ = ymin_;
  }
}

bool SweepSpiral::done() const {
  if (outward_) return x_ <= 0 && y_ <= 0;
  // Inward, the path is used up once opposite limits have crossed.
  return xmax_ < xmin_ || ymax_ < ymin_;
}

}  // namespace glimmer
