#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// A colour as stored in the package and the settings: 0x00BBGGRR, or, when negative, a system
// colour named by its low byte.
using ColorValue = std::int32_t;

// The opaque pixel for a colour value; system colours are resolved first.
Pixel32 Color32(ColorValue value);

// The red, green and blue bytes of a plain colour value (no system colour lookup).
constexpr std::uint8_t redOf(ColorValue value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}
constexpr std::uint8_t greenOf(ColorValue value) {
  return static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
constexpr std::uint8_t blueOf(ColorValue value) {
  return static_cast<std::uint8_t>((value >> 16) & 0xFF);
}

// An opaque pixel from its three colour bytes.
constexpr Pixel32 opaquePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 0xFF000000u | (Pixel32{red} << 16) | (Pixel32{green} << 8) | Pixel32{blue};
}

// A plain colour value from its three bytes.
constexpr ColorValue colorValueOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<ColorValue>((std::uint32_t{blue} << 16) | (std::uint32_t{green} << 8) |
                                 std::uint32_t{red});
}

}  // namespace glimmer
