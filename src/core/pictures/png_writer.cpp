#include <png.h>

#include <string>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {

std::vector<std::uint8_t> encodePng(const Bitmap32& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  const void* pixels = bitmap.pixels().data();
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) == 0) {
    throw PictureError(std::string("PNG: ") + image.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr) == 0) {
    throw PictureError(std::string("PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace glimmer
