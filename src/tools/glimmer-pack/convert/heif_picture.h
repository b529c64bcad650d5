#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/graphics/bitmap32.h"

namespace glimmer::pack {

// The format's name when the bytes are a HEIF file libheif reads ("HEIC", "AVIF"), else empty.
std::string_view heifFormatName(std::span<const std::uint8_t> bytes);

// The primary picture, turned and mirrored as the file says, with straight alpha. Throws
// std::runtime_error when libheif cannot read it or it is larger than a bitmap may be.
Bitmap32 decodeHeif(std::span<const std::uint8_t> bytes);

}  // namespace glimmer::pack
