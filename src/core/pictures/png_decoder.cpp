#include "core/pictures/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/pictures/picture_limits.h"
#include "core/pictures/png_chunks.h"

namespace glimmer {

static_assert(std::endian::native == std::endian::little,
              "BGRA rows are written straight into Pixel32 storage");

namespace {

struct PngSource {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

// libpng reports errors by longjmp; the message waits here until the session is back in C++.
struct PngSession {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngSource source;
  std::jmp_buf jump;
  char message[200] = {};

  PngSession() = default;
  PngSession(const PngSession&) = delete;
  PngSession& operator=(const PngSession&) = delete;
  ~PngSession() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

PngSession& sessionOf(png_structp png) {
  return *static_cast<PngSession*>(png_get_error_ptr(png));
}

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  PngSession& session = sessionOf(png);
  std::snprintf(session.message, sizeof session.message, "%s", message);
  std::longjmp(session.jump, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

void readPngBytes(png_structp png, png_bytep target, png_size_t count) {
  PngSource& source = sessionOf(png).source;
  if (count > source.bytes.size() - source.position) png_error(png, "data ends early");
  std::memcpy(target, source.bytes.data() + source.position, count);
  source.position += count;
}

// Untagged samples are sRGB values already and pass unchanged; only an explicit gamma other than
// sRGB's is converted for the screen.
void convertTaggedGamma(png_structp png, png_infop info) {
  if (png_get_valid(png, info, PNG_INFO_sRGB) != 0 || png_get_valid(png, info, PNG_INFO_iCCP) != 0)
    return;
  png_fixed_point fileGamma = 0;
  if (png_get_gAMA_fixed(png, info, &fileGamma) != 0 && fileGamma > 0) {
    png_set_gamma_fixed(png, PNG_DEFAULT_sRGB, fileGamma);
  }
}

// Every colour type, depth and interlace method ends as 8-bit BGRA rows with straight alpha.
// 16-bit samples are rounded to 8 bits, not truncated.
void requestBgra(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  convertTaggedGamma(png, info);
}

// Everything that libpng may leave by longjmp lives here, with no local object that has a
// destructor; the session and the picture belong to the caller. Returns false with the message in
// the session.
bool decodeWithJump(PngSession& session, LoadedPicture& picture) {
  if (setjmp(session.jump) != 0) return false;
  png_structp png = session.png;
  png_infop info = session.info;
  png_set_read_fn(png, nullptr, readPngBytes);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  checkPictureSize(width, height);
  picture.naturalWidth = static_cast<int>(width);
  picture.naturalHeight = static_cast<int>(height);

  requestBgra(png, info);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected row size");

  picture.bitmap.resize(picture.naturalWidth, picture.naturalHeight);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.naturalHeight; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(picture.bitmap.row(y)), nullptr);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool hasPngSignature(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

LoadedPicture decodePng(std::span<const std::uint8_t> bytes, Bitmap32 recycled) {
  if (!hasPngSignature(bytes)) throw PictureError("PNG: not a PNG file");
  checkPngDataCanFillImage(bytes);

  PngSession session;
  session.source.bytes = bytes;
  session.png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, onPngError, ignorePngWarning);
  if (session.png == nullptr) throw PictureError("PNG: out of memory");
  session.info = png_create_info_struct(session.png);
  if (session.info == nullptr) throw PictureError("PNG: out of memory");

  LoadedPicture picture;
  picture.bitmap = std::move(recycled);
  if (!decodeWithJump(session, picture)) throw PictureError(std::string("PNG: ") + session.message);
  return picture;
}

}  // namespace glimmer
