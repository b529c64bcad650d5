#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/decode_options.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

// Draws a Windows metafile at the size metafileRenderSize picks; the natural size is the
// placeable header's frame at 96 dpi, or the extent of the drawing when there is no such header.
// Areas the metafile does not paint stay transparent. Throws PictureError.
LoadedPicture decodeWmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {},
                        Bitmap32 recycled = {});

}  // namespace glimmer
