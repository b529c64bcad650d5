#include "core/pictures/picture_limits.h"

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
  if (dataBytes > static_cast<std::size_t>(kMax / pixelsPerByte)) return kMax;
  const std::int64_t backed = static_cast<std::int64_t>(dataBytes) * pixelsPerByte;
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
