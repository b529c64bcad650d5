#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes a PNG into a 32-bit bitmap with straight (not premultiplied) alpha; pictures without
// alpha come out opaque. Throws PictureError for damaged or truncated data.
// `recycled` lends its pixel memory as for decodeJpeg.
LoadedPicture decodePng(std::span<const std::uint8_t> bytes, Bitmap32 recycled = {});

bool hasPngSignature(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
