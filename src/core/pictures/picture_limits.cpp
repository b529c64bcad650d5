#include "core/pictures/picture_limits.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/pictures/picture_result.h"

namespace glimmer {

void checkPictureSize(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) {
    throw PictureError("picture has no pixels (" + std::to_string(width) + " x " +
                       std::to_string(height) + ")");
  }
  if (width > kMaxDecodedPixels || height > kMaxDecodedPixels ||
      width * height > kMaxDecodedPixels) {
    throw PictureError("picture too large (" + std::to_string(width) + " x " +
                       std::to_string(height) + ")");
  }
}

std::int64_t pixelsBackedByData(std::size_t dataBytes, std::int64_t pixelsPerByte,
                                std::int64_t allowance) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const auto bytes = static_cast<std::int64_t>(
      std::min<std::size_t>(dataBytes, static_cast<std::size_t>(kMax / pixelsPerByte)));
  const std::int64_t backed = bytes * pixelsPerByte;
  return backed > kMax - allowance ? kMax : backed + allowance;
}

void checkPixelsBackedByData(std::int64_t pixels, std::size_t dataBytes, std::int64_t pixelsPerByte,
                             std::int64_t allowance, const char* what) {
  if (pixels > pixelsBackedByData(dataBytes, pixelsPerByte, allowance)) {
    throw PictureError(std::string(what) + ": " + std::to_string(pixels) +
                       " pixels cannot come from " + std::to_string(dataBytes) + " bytes of data");
  }
}

}  // namespace glimmer
