#pragma once

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Turns every pixel grey, keeping its alpha: 0.3 of the blue byte, 0.6 of green and 0.1 of red,
// rounded as the original extended-precision arithmetic rounds (see make_grey.cpp).
void MakeGrey(Bitmap32& bitmap);

// The grey level of one pixel's colour bytes.
std::uint8_t greyLevel(Pixel32 pixel);

}  // namespace glimmer
