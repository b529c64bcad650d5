#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes a Windows bitmap file ("BM" header): 1, 4, 8, 16, 24 and 32 bits per pixel, bit-field
// masks, RLE4 and RLE8, bottom-up and top-down rows. The result is opaque. Throws PictureError.
LoadedPicture decodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
