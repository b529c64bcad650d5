#pragma once

#include <cstddef>
#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/row_stores.h"

namespace glimmer {

// Row kernels behind every draw: vector kernels where the processor has them (chosen when the
// program runs), plain loops elsewhere, the same pixels either way. Rows written with
// RowStores::Streaming must be fenced (AreaStores, fenceStreamingStores) before anyone reads
// them; the rows need no alignment.

void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count);
// The same with a choice of stores; with RowStores::Streaming the rows must not overlap.
void copyPixels(Pixel32* destination, const Pixel32* source, std::size_t count, RowStores stores);
void fillPixels(Pixel32* destination, std::size_t count, Pixel32 value,
                RowStores stores = RowStores::Cached);
void blendPixels(Pixel32* destination, const Pixel32* source, std::size_t count,
                 std::uint8_t masterAlpha);
// out = under with source blended over it, in one pass (out may be under itself): the same
// pixels as copying under to out and blending source there.
void blendPixelsOnto(Pixel32* out, const Pixel32* under, const Pixel32* source, std::size_t count,
                     std::uint8_t masterAlpha, RowStores stores = RowStores::Cached);

// out[i] = source[indices[i]] for i < count: one row of a nearest-pixel stretch. Every index
// must lie in [0, sourceCount); nothing at or past sourceCount is read.
void gatherPixels(Pixel32* out, const Pixel32* source, std::size_t sourceCount, const int* indices,
                  std::size_t count, RowStores stores = RowStores::Cached);

// out = top + (bottom - top) * weight / 256 per channel (alpha included), weight 0..256.
void mixPixelRows(Pixel32* out, const Pixel32* top, const Pixel32* bottom, std::size_t count,
                  std::uint32_t weight);

// The same for one pair of pixels.
constexpr Pixel32 mixPixels(Pixel32 first, Pixel32 second, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue =
      ((first & 0x00FF00FFu) * keep + (second & 0x00FF00FFu) * weight + 0x00800080u) >> 8;
  const std::uint32_t alphaGreen =
      ((first >> 8) & 0x00FF00FFu) * keep + ((second >> 8) & 0x00FF00FFu) * weight + 0x00800080u;
  return (redBlue & 0x00FF00FFu) | (alphaGreen & 0xFF00FF00u);
}

}  // namespace glimmer
