#pragma once

#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// A rendered GIF frame made ready to lie over the slide, inside `area`: what no frame covers
// (alpha 0) and every pixel of the frame's transparent colour become the background colour with
// alpha 0; everything else is opaque.
void MakeGifFrameTransparent(Bitmap32& frame, const Rect& area,
                             std::optional<Pixel32> transparentColor, ColorValue backColor);

}  // namespace glimmer
