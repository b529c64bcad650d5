#pragma once

#include <cstdint>
#include <span>

#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes the best entry of an icon file: the largest, then the deepest. Entries are either a
// DIB with its AND mask or an embedded PNG; alpha is kept (straight). Throws PictureError.
LoadedPicture decodeIco(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
