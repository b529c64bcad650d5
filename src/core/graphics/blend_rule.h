#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// The blend of one pixel over another is defined here and nowhere else; every row loop inlines
// these functions so the whole library rounds the same way.
//
// Rounding rule:
//   a      = round(sourceAlpha * masterAlpha / 255)
//   colour = round((source * a + destination * (255 - a)) / 255)   per colour channel
//   alpha  = 255 when a > 0; the destination stays as it was when a = 0
// where round() is to the nearest integer, halves up (the numerators never produce a half).

// round(x / 255) for 0 <= x <= 255 * 255, without a division.
constexpr std::uint32_t divideBy255Rounded(std::uint32_t x) {
  const std::uint32_t biased = x + 128;
  return (biased + (biased >> 8)) >> 8;
}

// The same on two 16-bit lanes held in bits 0-15 and 16-31 (each lane at most 255 * 255).
constexpr std::uint32_t divideBy255RoundedLanes(std::uint32_t lanes) {
  const std::uint32_t biased = lanes + 0x00800080u;
  return ((biased + ((biased >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

constexpr std::uint32_t effectiveAlpha(Pixel32 source, std::uint32_t masterAlpha) {
  return divideBy255Rounded((source >> 24) * masterAlpha);
}

// Mixes source over destination with a combined alpha already in 0..255.
constexpr Pixel32 blendWithAlpha(Pixel32 destination, Pixel32 source, std::uint32_t alpha) {
  const std::uint32_t inverse = 255 - alpha;
  const std::uint32_t redBlue =
      (source & 0x00FF00FFu) * alpha + (destination & 0x00FF00FFu) * inverse;
  const std::uint32_t green =
      ((source >> 8) & 0x000000FFu) * alpha + ((destination >> 8) & 0x000000FFu) * inverse;
  const Pixel32 mixed =
      0xFF000000u | divideBy255RoundedLanes(redBlue) | (divideBy255Rounded(green) << 8);
  return alpha == 0 ? destination : mixed;
}

// Mixes one source pixel over one destination pixel by the source's alpha times masterAlpha.
constexpr Pixel32 blendPixel(Pixel32 destination, Pixel32 source, std::uint8_t masterAlpha) {
  return blendWithAlpha(destination, source, effectiveAlpha(source, masterAlpha));
}

}  // namespace glimmer
