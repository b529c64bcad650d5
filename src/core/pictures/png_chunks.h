#pragma once

#include <cstdint>
#include <span>

namespace glimmer {

// Throws PictureError when the compressed image data of a PNG cannot possibly hold the pixels its
// header announces, so that a tiny file claiming a huge picture fails before the picture's memory
// is reserved, and when a chunk before the end chunk states more bytes than the file holds. Leaves
// every other fault to the decoder.
void checkPngDataCanFillImage(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
