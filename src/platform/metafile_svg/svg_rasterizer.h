#pragma once

#include <optional>
#include <string_view>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Draws an SVG document scaled to fill width x height, onto transparent black, with straight
// (not premultiplied) alpha. The document comes from untrusted data: it may use embedded `data:`
// images only, never another file or a network address. Throws PictureError when the document
// cannot be read or drawn. `recycled` lends its memory to the result.
Bitmap32 rasterizeSvg(std::string_view document, int width, int height, Bitmap32 recycled = {});

// The size the document gives itself in pixels (its width and height at 96 dots per inch), or,
// for a document sized only by its view box, that box's size. Nothing when it gives neither.
// Throws PictureError when the document cannot be read.
struct SvgSize {
  double width = 0;
  double height = 0;
};
std::optional<SvgSize> svgNaturalSize(std::string_view document);

}  // namespace glimmer
