#include "core/pictures/tiff_decoder.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/pictures/picture_limits.h"
#include "core/pictures/tiff_data_bound.h"
#include "core/pictures/tiff_float_samples.h"

namespace glimmer {

namespace {

// The bytes libtiff reads through its client interface, plus the first error it reports.
struct TiffSource {
  std::span<const std::uint8_t> bytes;
  toff_t position = 0;
  std::string error;
};

TiffSource& sourceOf(thandle_t handle) {
  return *static_cast<TiffSource*>(handle);
}

tmsize_t readTiff(thandle_t handle, void* buffer, tmsize_t size) {
  TiffSource& source = sourceOf(handle);
  if (size <= 0 || source.position >= source.bytes.size()) return 0;
  auto count = std::min<toff_t>(static_cast<toff_t>(size), source.bytes.size() - source.position);
  std::memcpy(buffer, source.bytes.data() + source.position, count);
  source.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t writeTiff(thandle_t, void*, tmsize_t) {
  return 0;
}

toff_t seekTiff(thandle_t handle, toff_t offset, int whence) {
  TiffSource& source = sourceOf(handle);
  toff_t base = whence == SEEK_CUR ? source.position : whence == SEEK_END ? source.bytes.size() : 0;
  toff_t target = base + offset;
  if (target < base) return static_cast<toff_t>(-1);
  source.position = target;
  return target;
}

int closeTiff(thandle_t) {
  return 0;
}
toff_t sizeTiff(thandle_t handle) {
  return sourceOf(handle).bytes.size();
}

int onTiffError(TIFF*, void* userData, const char* module, const char* format, va_list arguments) {
  TiffSource& source = *static_cast<TiffSource*>(userData);
  if (source.error.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    source.error = std::string(module ? module : "TIFF") + ": " + text;
  }
  return 1;
}

int ignoreTiffWarning(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct OptionsFreer {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

std::unique_ptr<TIFF, TiffCloser> openTiff(TiffSource& source) {
  std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
  if (!options) throw PictureError("TIFF: out of memory");
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onTiffError, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreTiffWarning, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(kMaxPicturePixels * 4));
  // "m": no memory mapping, so every read goes through the bounds-checked reader.
  TIFF* tiff = TIFFClientOpenExt("picture", "rm", &source, readTiff, writeTiff, seekTiff, closeTiff,
                                 sizeTiff, nullptr, nullptr, options.get());
  return std::unique_ptr<TIFF, TiffCloser>(tiff);
}

[[noreturn]] void failTiff(const TiffSource& source, const char* fallback) {
  throw PictureError("TIFF: " + (source.error.empty() ? std::string(fallback) : source.error));
}

// libtiff's RGBA interface hands out premultiplied colour (it multiplies unassociated alpha
// itself); the bitmaps keep straight alpha.
Pixel32 tiffToPixel(std::uint32_t abgr) {
  unsigned alpha = TIFFGetA(abgr);
  unsigned red = TIFFGetR(abgr), green = TIFFGetG(abgr), blue = TIFFGetB(abgr);
  if (alpha != 0 && alpha != 255) {
    auto unmultiply = [alpha](unsigned c) {
      return std::min(255u, (c * 255u + alpha / 2) / alpha);
    };
    red = unmultiply(red);
    green = unmultiply(green);
    blue = unmultiply(blue);
  }
  return alpha << 24 | red << 16 | green << 8 | blue;
}

// Everything libtiff's RGBA reader understands: integer samples of 1 to 16 bits in the common
// colour layouts.
Bitmap32 readRgba(TIFF* tiff, const TiffSource& source, std::uint32_t width, std::uint32_t height) {
  char reason[1024] = {};
  if (TIFFRGBAImageOK(tiff, reason) == 0) throw PictureError(std::string("TIFF: ") + reason);
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
  if (TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 1) == 0 ||
      !source.error.empty()) {
    failTiff(source, "cannot read the picture");
  }
  Bitmap32 bitmap(static_cast<int>(width), static_cast<int>(height));
  std::ranges::transform(raster, bitmap.pixels().begin(), tiffToPixel);
  return bitmap;
}

}  // namespace

LoadedPicture decodeTiff(std::span<const std::uint8_t> bytes) {
  TiffSource source;
  source.bytes = bytes;
  auto tiff = openTiff(source);
  if (!tiff) failTiff(source, "cannot open");

  std::uint32_t width = 0, height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  checkPictureSize(width, height);
  checkTiffDataCanFillImage(tiff.get(), bytes.size());

  LoadedPicture picture;
  picture.naturalWidth = static_cast<int>(width);
  picture.naturalHeight = static_cast<int>(height);
  if (hasTiffFloatSamples(tiff.get())) {
    picture.bitmap = readTiffFloatSamples(tiff.get(), picture.naturalWidth, picture.naturalHeight);
  } else {
    picture.bitmap = readRgba(tiff.get(), source, width, height);
  }
  if (!source.error.empty()) failTiff(source, "cannot read the picture");
  return picture;
}

}  // namespace glimmer
