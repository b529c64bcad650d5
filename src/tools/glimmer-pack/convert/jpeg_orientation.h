#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/graphics/bitmap32.h"
#include "tools/glimmer-pack/lib/picture_conversion.h"

namespace glimmer::pack {

// The EXIF orientation of a JPEG, 1 (upright) to 8; 1 when it has none or an invalid one.
int jpegOrientation(std::span<const std::uint8_t> jpeg);

// The picture turned as EXIF orientation `orientation` (2 to 8) says, so that it shows upright.
Bitmap32 orientBitmap(const Bitmap32& stored, int orientation);

// A JPEG whose EXIF orientation is not upright, turned upright: losslessly by TurboJPEG's
// transform when the picture is whole blocks on the edges it moves, otherwise decoded, turned
// and encoded again. Its markers (the EXIF block with them) are not kept. Nothing for an upright
// JPEG. Throws std::runtime_error when a JPEG to turn cannot be read.
std::optional<PreparedPicture> uprightJpeg(std::span<const std::uint8_t> jpeg);

}  // namespace glimmer::pack
