#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes the first page of a TIFF into a 32-bit bitmap with straight alpha; pages without alpha
// come out opaque. Throws PictureError for damaged or truncated data.
LoadedPicture decodeTiff(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
