#include "core/slideshow/pixels/make_grey.h"

#include <array>
#include <cmath>
#include <limits>

namespace glimmer {

namespace {

// The weights are 80-bit extended constants, each product and each sum is rounded to a 64-bit
// significand, in the order blue, green, red, and the total is rounded to nearest with halves to
// even. That makes pure red exactly 25.5 (grey 26) and pure blue exactly 76.5 (grey 76); plain
// double arithmetic lands a hair off those halves and rounds differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the grey levels need the 64-bit significand of x87 extended precision");

using Extended = long double;

struct WeightTables {
  std::array<Extended, 256> blue{};
  std::array<Extended, 256> green{};
  std::array<Extended, 256> red{};
};

const WeightTables& weightTables() {
  static const WeightTables tables = [] {
    WeightTables built;
    for (int value = 0; value < 256; ++value) {
      const auto index = static_cast<std::size_t>(value);
      built.blue[index] = 0.3L * static_cast<Extended>(value);
      built.green[index] = 0.6L * static_cast<Extended>(value);
      built.red[index] = 0.1L * static_cast<Extended>(value);
    }
    return built;
  }();
  return tables;
}

std::uint8_t roundToGrey(Extended value) {
  // nearbyint rounds by the current mode, which is to nearest with ties to even by default.
  return static_cast<std::uint8_t>(std::nearbyint(value));
}

}  // namespace

std::uint8_t greyLevel(Pixel32 pixel) {
  const WeightTables& tables = weightTables();
  Extended sum = tables.blue[pixel & 0xFF];
  sum = sum + tables.green[(pixel >> 8) & 0xFF];
  sum = sum + tables.red[(pixel >> 16) & 0xFF];
  return roundToGrey(sum);
}

void MakeGrey(Bitmap32& bitmap) {
  for (Pixel32& pixel : bitmap.pixels()) {
    const Pixel32 grey = greyLevel(pixel);
    pixel = (pixel & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
  }
}

}  // namespace glimmer
