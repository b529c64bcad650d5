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

// Pixels a picture may have whatever its length: a 4K screen's worth (3840 x 2160 fits). Formats
// whose data can stand for many pixels a byte without a bound of their own (run-length escapes
// that skip pixels, a drawing's records) get this much area plus a stated number of pixels per
// byte, so that a few hostile bytes cannot make a decoder allocate and walk the largest picture.
inline constexpr std::int64_t kPixelsWithoutData = std::int64_t{1} << 23;

// The most pixels `dataBytes` bytes can stand for at `pixelsPerByte`, on top of `allowance`.
std::int64_t pixelsBackedByData(std::size_t dataBytes, std::int64_t pixelsPerByte,
                                std::int64_t allowance = 0);

// Throws PictureError, naming `what`, when `pixels` is above pixelsBackedByData(...).
void checkPixelsBackedByData(std::int64_t pixels, std::size_t dataBytes, std::int64_t pixelsPerByte,
                             std::int64_t allowance, const char* what);

// Throws PictureError unless width and height are positive and their product is within
// kMaxDecodedPixels. Takes 64-bit values so callers never multiply in a narrower type first.
void checkPictureSize(std::int64_t width, std::int64_t height);

}  // namespace glimmer
