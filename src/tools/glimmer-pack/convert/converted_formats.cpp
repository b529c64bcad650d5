// The builder's picture conversions where their libraries are at hand (libwebp, libheif, libjxl,
// librsvg, TurboJPEG and libexif): WebP, HEIC, AVIF, JPEG XL and SVG become PNG, a JPEG with an
// EXIF orientation is turned upright.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/pictures/picture_format.h"
#include "core/pictures/picture_writers.h"
#include "tools/glimmer-pack/convert/heif_picture.h"
#include "tools/glimmer-pack/convert/jpeg_orientation.h"
#include "tools/glimmer-pack/convert/jxl_picture.h"
#include "tools/glimmer-pack/convert/svg_picture.h"
#include "tools/glimmer-pack/convert/webp_picture.h"
#include "tools/glimmer-pack/lib/picture_conversion.h"

namespace glimmer::pack {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool isSvgExtension(std::string_view extension) {
  const std::string lower = lowerCase(extension);
  return lower == ".svg" || lower == ".svgz";
}

PreparedPicture asPng(const Bitmap32& picture, std::string_view from) {
  return {encodePng(picture), ".png", "converted from " + std::string(from) + " to PNG"};
}

}  // namespace

bool isConvertedPictureExtension(std::string_view extension) {
  const std::string lower = lowerCase(extension);
  return lower == ".webp" || lower == ".heic" || lower == ".heif" || lower == ".avif" ||
         lower == ".jxl" || isSvgExtension(extension);
}

std::optional<PreparedPicture> preparePicture(std::span<const std::uint8_t> bytes,
                                              std::string_view extension) {
  // The content decides, whatever the extension claims; an SVG has no signature of its own.
  if (isWebp(bytes)) return asPng(decodeWebp(bytes), "WebP");
  if (const auto heif = heifFormatName(bytes); !heif.empty()) return asPng(decodeHeif(bytes), heif);
  if (isJpegXl(bytes)) return asPng(decodeJpegXl(bytes), "JPEG XL");
  if (isSvgExtension(extension)) return asPng(drawSvg(bytes), "SVG");
  if (pictureFormatForExtension(extension) == pictureFormatNamed("JPEG")) return uprightJpeg(bytes);
  return std::nullopt;
}

}  // namespace glimmer::pack
