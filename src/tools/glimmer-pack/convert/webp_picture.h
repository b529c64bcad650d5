#pragma once

#include <cstdint>
#include <span>

#include "core/graphics/bitmap32.h"

namespace glimmer::pack {

// "RIFF" size "WEBP".
bool isWebp(std::span<const std::uint8_t> bytes);

// The first frame, with straight alpha. Throws std::runtime_error when libwebp cannot read it or
// it is larger than a bitmap may be.
Bitmap32 decodeWebp(std::span<const std::uint8_t> bytes);

}  // namespace glimmer::pack
