#include "core/pictures/picture_limits.h"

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

}  // namespace glimmer
