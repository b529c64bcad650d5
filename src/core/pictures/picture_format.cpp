#include "core/pictures/picture_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace glimmer {

namespace {

constexpr std::array<std::pair<std::string_view, PictureFormat>, 15> kExtensions{{
    {"jpg", PictureFormat::Jpeg},
    {"jpeg", PictureFormat::Jpeg},
    {"jpe", PictureFormat::Jpeg},
    {"jfif", PictureFormat::Jpeg},
    {"png", PictureFormat::Png},
    {"tif", PictureFormat::Tiff},
    {"tiff", PictureFormat::Tiff},
    {"fax", PictureFormat::Tiff},
    {"gif", PictureFormat::Gif},
    {"bmp", PictureFormat::Bmp},
    {"rle", PictureFormat::Bmp},
    {"dib", PictureFormat::Bmp},
    {"ico", PictureFormat::Icon},
    {"wmf", PictureFormat::Wmf},
    {"emf", PictureFormat::Emf},
}};

}  // namespace

std::span<const std::pair<std::string_view, PictureFormat>> pictureExtensions() {
  return kExtensions;
}

PictureFormat pictureFormatForExtension(std::string_view extension) {
  if (extension.starts_with('.')) extension.remove_prefix(1);
  std::string lower(extension);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, format] : kExtensions) {
    if (name == lower) return format;
  }
  return PictureFormat::Unknown;
}

std::string_view pictureFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Jpeg:
      return "JPEG";
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Tiff:
      return "TIFF";
    case PictureFormat::Gif:
      return "GIF";
    case PictureFormat::Bmp:
      return "bitmap";
    case PictureFormat::Icon:
      return "icon";
    case PictureFormat::Wmf:
      return "Windows metafile";
    case PictureFormat::Emf:
      return "enhanced metafile";
    case PictureFormat::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace glimmer
