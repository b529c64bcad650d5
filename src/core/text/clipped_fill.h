#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Fills the part of (left, top, right, bottom) that lies inside target with an opaque colour.
// Coordinates are 64-bit so that blocks placed far off the bitmap by large margins clip cleanly.
void fillClipped(Bitmap32& target, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom, Pixel32 color);

}  // namespace glimmer
