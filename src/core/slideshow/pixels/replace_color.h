#pragma once

#include "core/graphics/bitmap32.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// Pixels whose whole value equals `color` become the background colour with alpha 0, so the
// background shows through them (a GIF's transparent colour).
void ReplaceColor(Bitmap32& bitmap, Pixel32 color, ColorValue backColor);

}  // namespace glimmer
