#include "core/slideshow/pixels/fit_rect.h"

namespace glimmer {

namespace {

// numerator / denominator for positive operands, to nearest with halves to even, done exactly
// in integers so no floating-point step can move a half.
std::int64_t divideRoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  const std::int64_t twiceRemainder = 2 * (numerator % denominator);
  if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0)) {
    ++quotient;
  }
  return quotient;
}

}  // namespace

Rect FitRect(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pictureWidth,
             std::int32_t pictureHeight) {
  std::int64_t fitWidth = areaWidth;
  std::int64_t fitHeight = areaHeight;
  if (areaWidth > 0 && areaHeight > 0 && pictureWidth > 0 && pictureHeight > 0) {
    // w/h >= W/H, compared exactly; 64-bit products so that large pictures cannot wrap around.
    const std::int64_t pictureSide = std::int64_t{pictureWidth} * areaHeight;
    const std::int64_t areaSide = std::int64_t{areaWidth} * pictureHeight;
    if (pictureSide >= areaSide) {
      fitHeight = divideRoundHalfEven(std::int64_t{pictureHeight} * areaWidth, pictureWidth);
    } else {
      fitWidth = divideRoundHalfEven(std::int64_t{pictureWidth} * areaHeight, pictureHeight);
    }
  }
  // The fitted sides never exceed the area's, so every value below stays within 32 bits.
  const int left = static_cast<int>((areaWidth - fitWidth) / 2);
  const int top = static_cast<int>((areaHeight - fitHeight) / 2);
  return {left, top, static_cast<int>(left + fitWidth), static_cast<int>(top + fitHeight)};
}

}  // namespace glimmer
