// A builder without the picture libraries (the Windows build): pictures are stored as they are.
#include "tools/glimmer-pack/lib/picture_conversion.h"

namespace glimmer::pack {

bool isConvertedPictureExtension(std::string_view) {
  return false;
}

std::optional<PreparedPicture> preparePicture(std::span<const std::uint8_t>, std::string_view) {
  return std::nullopt;
}

}  // namespace glimmer::pack
