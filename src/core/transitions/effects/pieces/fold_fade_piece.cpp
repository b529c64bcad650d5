/*
 * Moves a soft band over the picture and keeps its pixels ready for blending. Init stores the two
 * picture pointers, limits the extents and builds the alpha ramp once; each Step then clips the
 * band at the current anchor, refills the band picture from that part and moves the anchor. The
 * rectangles therefore describe the position before the move.
 */
#include "core/transitions/effects/pieces/fold_fade_piece.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/graphics/pixel_rows.h"
#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {
namespace {

bool within(double value, int high) {
  return value >= 0 && value <= high;
}

bool rampsAcross(RampMode mode) {
  return mode == RampMode::FallsToRight || mode == RampMode::RisesToRight;
}

bool rampFalls(RampMode mode) {
  return mode == RampMode::FallsToRight || mode == RampMode::FallsDown;
}

}  // namespace

std::vector<std::uint8_t> rampAlphas(RampMode mode, int length) {
  std::vector<std::uint8_t> alphas(static_cast<std::size_t>(std::max(length, 0)), 255);
  if (length < 2) return alphas;
  const double last = length - 1;
  // Rounding up keeps the ends at exactly 0 and 255: a falling ramp of length 5 gives 255, 192,
  // 128, 64, 0.
  for (int k = 0; k < length; ++k) {
    const int fromTransparentEnd = rampFalls(mode) ? length - 1 - k : k;
    alphas[static_cast<std::size_t>(k)] =
        static_cast<std::uint8_t>(std::ceil(fromTransparentEnd * 255.0 / last));
  }
  return alphas;
}

void TFoldFade::Init(const FoldFadeSpec& shape, const Bitmap32& picture,
                     const Bitmap32& underPicture) {
  picture_ = &picture;
  underPicture_ = &underPicture;
  width_ = picture.width();
  height_ = picture.height();
  stepsLeft_ = shape.steps;
  x_ = shape.x;
  y_ = shape.y;
  // The band never holds more than the picture shows, whatever extents it is given.
  const int bandWidth = std::clamp(shape.bandWidth, 0, width_);
  const int bandHeight = std::clamp(shape.bandHeight, 0, height_);
  bandWidth_ = bandWidth;
  bandHeight_ = bandHeight;
  dx_ = shape.dx;
  dy_ = shape.dy;
  rampMode_ = shape.rampMode;
  // The ramp's length has to match the axis refillBand indexes it by: columns for ramps across,
  // rows otherwise.
  ramp_ = rampAlphas(rampMode_, rampsAcross(rampMode_) ? bandWidth : bandHeight);
  band_.resize(bandWidth, bandHeight);
  band_.drawMode = DrawMode::Blend;
  // Clipped like every later band rectangle, so even a band that never steps stays inside.
  sourceRect_ = clippedBand();
  destRect_ = sourceRect_;
}

// Testing the edges alone is enough because Init limits the extents to the picture's size, so a
// band with both edges outside on one axis cannot span the picture.
bool TFoldFade::anchorTouchesPicture() const {
  return (within(x_, width_) || within(x_ + bandWidth_, width_)) &&
         (within(y_, height_) || within(y_ + bandHeight_, height_));
}

Rect TFoldFade::clippedBand() const {
  const Rect band{std::max(rnd(std::min(x_, x_ + bandWidth_)), 0),
                  std::max(rnd(std::min(y_, y_ + bandHeight_)), 0),
                  std::min(rnd(std::max(x_, x_ + bandWidth_)), width_),
                  std::min(rnd(std::max(y_, y_ + bandHeight_)), height_)};
  return band.isEmpty() ? Rect{} : band;
}

bool TFoldFade::Step() {
  if (stepsLeft_ <= 0) return false;
  --stepsLeft_;
  // The last step still updates the rectangles and the band before returning false: with 3 steps
  // the calls return true, true, false, and the third result is as valid as the others.
  const bool stepsRemain = stepsLeft_ > 0;
  if (anchorTouchesPicture()) {
    sourceRect_ = clippedBand();
    destRect_ = sourceRect_;
    refillBand(sourceRect_);
  } else {
    sourceRect_ = {};
    destRect_ = {};
  }
  x_ += dx_;
  y_ += dy_;
  return stepsRemain;
}

// The band's part of the picture goes to the band's top left; then every pixel of the band
// gets the ramp's alpha, its colour kept.
void TFoldFade::refillBand(const Rect& part) {
  // Rounding both edges can make the part a pixel wider than the band: x = 0.5 with width 1 rounds
  // to 0 and 2, as halves go to even. The limit keeps the copy inside the band's row.
  const auto count = static_cast<std::size_t>(std::min(part.width(), band_.width()));
  for (int j = 0; j < part.height() && j < band_.height(); ++j) {
    copyPixels(band_.row(j), picture_->row(part.top + j) + part.left, count);
  }
  const bool across = rampsAcross(rampMode_);
  // Alpha is rewritten over the whole band, even where a clipped part supplied no pixels; there
  // the colours of an earlier refill remain, so only the top left area of the part's size is
  // current.
  for (int j = 0; j < band_.height(); ++j) {
    Pixel32* row = band_.row(j);
    for (int i = 0; i < band_.width(); ++i) {
      const Pixel32 alpha = ramp_[static_cast<std::size_t>(across ? i : j)];
      row[i] = (row[i] & 0x00FFFFFFu) | (alpha << 24);
    }
  }
}

}  // namespace glimmer
