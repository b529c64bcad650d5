#include <png.h>

#include <csetjmp>
#include <string>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {
namespace {

struct WriteTarget {
  std::vector<std::uint8_t>* bytes;
};

// No exception may cross libpng's C frames: a failed append becomes libpng's own error, raised
// once the exception is gone.
extern "C" void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    target->bytes->insert(target->bytes->end(), data, data + length);
  } catch (...) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

extern "C" void flushNothing(png_structp) {}

// libpng reports errors by longjmp; everything that owns memory lives outside the jump's reach.
void writeRows(png_structp png, png_infop info, const Bitmap32& screen) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width()),
               static_cast<png_uint_32>(screen.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 1 with the Up filter: screens are large flat or gently changing areas, where Up does
  // nearly as well as the adaptive choice at a fraction of its cost.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  // The pixels are B, G, R, A in memory: swap to RGB order and drop the fourth byte on the way.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  const auto pixels = screen.pixels();
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = pixels.data() + static_cast<std::size_t>(y) * screen.width();
    png_write_row(png, reinterpret_cast<png_const_bytep>(row));
  }
  png_write_end(png, nullptr);
}

}  // namespace

std::vector<std::uint8_t> encodeScreenPng(const Bitmap32& screen) {
  std::vector<std::uint8_t> bytes;
  // A third of the raw size is a fair first guess for screens; the vector grows if needed.
  bytes.reserve(static_cast<std::size_t>(screen.width()) * screen.height());
  WriteTarget target{&bytes};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw PictureError("PNG: cannot start the encoder");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw PictureError("PNG: cannot start the encoder");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw PictureError("PNG: the screen could not be encoded");
  }
  png_set_write_fn(png, &target, appendPngBytes, flushNothing);
  writeRows(png, info, screen);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace glimmer
