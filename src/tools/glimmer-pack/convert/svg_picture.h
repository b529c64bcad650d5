#pragma once

#include <cstdint>
#include <span>

#include "core/graphics/bitmap32.h"

namespace glimmer::pack {

// The drawing at its own size (at most 4096 pixels on its longer side, 1024 wide when it names no
// size), on transparent black. It may use embedded images only, never another file. Throws
// std::runtime_error when librsvg cannot read or draw it.
Bitmap32 drawSvg(std::span<const std::uint8_t> bytes);

}  // namespace glimmer::pack
