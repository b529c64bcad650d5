#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Bits of an item's picture filter; other bits mean nothing.
inline constexpr std::int32_t kFilterMirror = 1;
inline constexpr std::int32_t kFilterFlip = 2;
inline constexpr std::int32_t kFilterGrey = 4;

// Mirror, then flip, then grey, as the bits ask; mirror plus flip turns the picture by 180 degrees.
void ApplyImageFilter(Bitmap32& bitmap, std::int32_t bits);

// Swaps left and right in every row.
void MirrorHorizontal(Bitmap32& bitmap);

// Swaps top and bottom rows.
void FlipVertical(Bitmap32& bitmap);

}  // namespace glimmer
