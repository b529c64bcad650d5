#pragma once

#include <cstddef>
#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Most pixels a decoder may produce in total across the frames of one file: 2^28 (1 GiB as 32-bit
// pixels), far above any screen and below what a hostile header could otherwise make us reserve.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

// Largest single decoded picture: what a bitmap can hold.
inline constexpr std::int64_t kMaxDecodedPixels = kMaxBitmapPixels;

// Largest picture file read into memory.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{1} << 30;

// Whether an embedded picture of this inflated size could never be read: it is not worth
// writing out.
inline bool beyondAnyPictureFile(std::int64_t bytes) {
  return bytes > 0 && static_cast<std::uint64_t>(bytes) > kMaxPictureFileBytes;
}

// Throws PictureError unless width and height are positive and their product is within
// kMaxDecodedPixels. Takes 64-bit values so callers never multiply in a narrower type first.
void checkPictureSize(std::int64_t width, std::int64_t height);

}  // namespace glimmer
