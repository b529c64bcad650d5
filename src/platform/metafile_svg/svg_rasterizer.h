#pragma once

#include <string_view>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Draws an SVG document scaled to fill width x height, onto transparent black, with straight
// (not premultiplied) alpha. The document comes from untrusted data: it may use embedded `data:`
// images only, never another file or a network address. Throws PictureError when the document
// cannot be read or drawn. `recycled` lends its memory to the result.
Bitmap32 rasterizeSvg(std::string_view document, int width, int height, Bitmap32 recycled = {});

}  // namespace glimmer
