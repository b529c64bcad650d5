#pragma once

#include <cstdint>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/pictures/gif_image.h"

namespace glimmer {

// Encoders for saving pictures (screen frames, the wallpaper file) and for making sample files.
// Each throws PictureError when the library refuses the picture.

// PNG with straight alpha.
std::vector<std::uint8_t> encodePng(const Bitmap32& bitmap);

// 24-bit bottom-up Windows bitmap file; alpha is dropped.
std::vector<std::uint8_t> encodeBmp(const Bitmap32& bitmap);

// Baseline colour JPEG; alpha is dropped.
std::vector<std::uint8_t> encodeJpeg(const Bitmap32& bitmap, int quality);

// Uncompressed RGB TIFF, or RGBA with unassociated alpha when withAlpha is set.
std::vector<std::uint8_t> encodeTiff(const Bitmap32& bitmap, bool withAlpha);

// GIF89a with every frame's own colour table, control block and, when `loops`, a looping block.
std::vector<std::uint8_t> encodeGif(const GifImage& image);

}  // namespace glimmer
