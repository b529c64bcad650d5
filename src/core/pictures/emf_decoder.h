#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/decode_options.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

// Draws an enhanced metafile at the size metafileRenderSize picks; the natural size is the
// header's frame at 96 dpi. Areas the metafile does not paint stay transparent. Throws
// PictureError.
LoadedPicture decodeEmf(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {},
                        Bitmap32 recycled = {});

}  // namespace glimmer
