#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/pictures/dib_header.h"

namespace glimmer {

// Bitmap files are opaque whatever their fourth byte holds; icon entries keep it as alpha.
enum class DibAlpha { Opaque, Keep };

// Reads up to `entries` palette entries (at most 256) at the reader's position as opaque pixels.
std::vector<Pixel32> readDibPalette(ByteReader& reader, const DibHeader& header,
                                    std::int64_t entries);

// Decodes the pixel array of a DIB; `pixels` runs from the first pixel byte to the end of the
// data. Uncompressed data must be complete; run-length data must reach its end code or the last
// row. Throws PictureError otherwise.
Bitmap32 decodeDibPixels(const DibHeader& header, std::span<const Pixel32> palette,
                         std::span<const std::uint8_t> pixels, DibAlpha alpha);

}  // namespace glimmer
