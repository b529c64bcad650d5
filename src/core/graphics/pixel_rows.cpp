#include "core/graphics/pixel_rows.h"

#include <algorithm>
#include <cstring>

#include "core/graphics/blend_rule.h"

namespace glimmer {

void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count) {
  if (count != 0) std::memmove(destination, source, count * sizeof(Pixel32));
}

void fillPixels(Pixel32* destination, std::size_t count, Pixel32 value) {
  std::fill_n(destination, count, value);
}

void blendPixels(Pixel32* destination, const Pixel32* source, std::size_t count,
                 std::uint8_t masterAlpha) {
  if (masterAlpha == 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    destination[i] = blendPixel(destination[i], source[i], masterAlpha);
  }
}

void mixPixelRows(Pixel32* out, const Pixel32* top, const Pixel32* bottom, std::size_t count,
                  std::uint32_t weight) {
  for (std::size_t i = 0; i < count; ++i) out[i] = mixPixels(top[i], bottom[i], weight);
}

}  // namespace glimmer
