#include "core/package/stored_picture_formats.h"

namespace glimmer {

std::string_view maskFileExtension(std::uint8_t format) {
  switch (format) {
    case 0:
      return ".bmp";
    case 1:
      return ".png";
    default:
      return ".gif";
  }
}

}  // namespace glimmer
