#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// Gradient styles: 0 left to right, 1 top to bottom, 2 ellipses closing on the centre,
// 3 rectangles closing on the centre, 4 mirrored about the horizontal middle, 5 mirrored about the
// vertical middle, 10 pinwheel along the edges, 12 closing onto the rising diagonal.
//
// Paints a two-colour gradient of rect.right x rect.bottom at (0, 0) of the surface (clipped to
// it), from startColor to endColor, both plain colour values 0x00BBGGRR. Unknown styles leave
// the area black.
void DrawGradient(Bitmap32& surface, std::uint8_t style, ColorValue startColor, const Rect& rect,
                  ColorValue endColor);

}  // namespace glimmer
