#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/decode_options.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes a JPEG into an opaque 32-bit bitmap, scaled down by the DCT when the options ask for a
// size well below the picture's, or when that is the only way the picture fits the pixel limit. The
// pixel memory of `recycled` is reused when it is large enough, which spares touching fresh memory
// for every large picture. Throws PictureError for damaged or truncated data.
LoadedPicture decodeJpeg(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {},
                         Bitmap32 recycled = {});

// The numerator M of the smallest fast DCT scale M/8 (1, 2, 4 or 8) at which a picture of
// width x height still covers coverWidth x coverHeight; 8 when no size is asked for.
int jpegScaleEighths(int width, int height, int coverWidth, int coverHeight);

// `eighths`, or the largest fast scale below it at which the decoded picture fits the pixel limit
// (at least 1).
int jpegScaleWithinLimit(int width, int height, int eighths);

// A side of the picture decoded at eighths/8.
std::int64_t jpegScaledSide(int side, int eighths);

}  // namespace glimmer
