#include "core/pictures/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "core/pictures/picture_limits.h"

namespace glimmer {

static_assert(std::endian::native == std::endian::little,
              "PNG_FORMAT_BGRA rows are written straight into Pixel32 storage");

namespace {

// The simplified libpng interface keeps its setjmp handling inside libpng; all that is left to
// us is to release the reader on every path.
class PngImage {
 public:
  PngImage() { image_.version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(&image_); }
  png_image* get() { return &image_; }

 private:
  png_image image_{};
};

[[noreturn]] void failPng(const png_image& image) {
  throw PictureError(std::string("PNG: ") + image.message);
}

}  // namespace

bool hasPngSignature(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

LoadedPicture decodePng(std::span<const std::uint8_t> bytes, Bitmap32 recycled) {
  PngImage reader;
  png_image& image = *reader.get();
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) failPng(image);
  checkPictureSize(image.width, image.height);

  LoadedPicture picture;
  picture.bitmap = std::move(recycled);
  picture.naturalWidth = static_cast<int>(image.width);
  picture.naturalHeight = static_cast<int>(image.height);
  picture.bitmap.resize(picture.naturalWidth, picture.naturalHeight);
  image.format = PNG_FORMAT_BGRA;
  if (png_image_finish_read(&image, nullptr, picture.bitmap.pixels().data(), 0, nullptr) == 0) {
    failPng(image);
  }
  return picture;
}

}  // namespace glimmer
