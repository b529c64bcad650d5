#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/pictures/decode_options.h"
#include "core/pictures/gif_image.h"
#include "core/pictures/picture_format.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

// Decodes a still picture of the given format. A GIF gives its frame 0 as the animator renders
// it. Never throws for bad data: every failure, including unknown extensions and exhausted memory,
// is a failed result with a message. The pixel memory of `recycled` (typically the previous
// picture) may be reused for the new one.
PictureResult loadPicture(std::span<const std::uint8_t> bytes, PictureFormat format,
                          const DecodeOptions& options = {}, Bitmap32 recycled = {});

// Reads the file and decodes it by its extension.
PictureResult loadPictureFile(const std::filesystem::path& path, const DecodeOptions& options = {},
                              Bitmap32 recycled = {});

using GifResult = LoadResult<GifImage>;

GifResult loadGif(std::span<const std::uint8_t> bytes);
GifResult loadGifFile(const std::filesystem::path& path);

}  // namespace glimmer
