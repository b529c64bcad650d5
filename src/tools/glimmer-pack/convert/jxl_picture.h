#pragma once

#include <cstdint>
#include <span>

#include "core/graphics/bitmap32.h"

namespace glimmer::pack {

// A JPEG XL code stream or container.
bool isJpegXl(std::span<const std::uint8_t> bytes);

// The first frame, turned as the file says, with straight alpha. Throws std::runtime_error when
// libjxl cannot read it or it is larger than a bitmap may be.
Bitmap32 decodeJpegXl(std::span<const std::uint8_t> bytes);

}  // namespace glimmer::pack
