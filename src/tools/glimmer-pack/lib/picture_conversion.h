#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer::pack {

// An item's picture as the builder stores it, when it differs from the file: the runtime shows
// pixels as they are stored and reads only its own formats, so pictures in other formats are
// converted and a JPEG is turned upright as its EXIF orientation says.
struct PreparedPicture {
  std::vector<std::uint8_t> bytes;
  std::string extension;  // with its dot (".png" for a converted picture); empty: as it was
  std::string change;     // for messages: "converted from WebP to PNG", ...
};

// Nothing when the picture is stored as it is. Throws std::runtime_error naming the reason when a
// picture in a format the builder converts cannot be read.
std::optional<PreparedPicture> preparePicture(std::span<const std::uint8_t> bytes,
                                              std::string_view extension);

// Extensions (with the dot, any case) of picture formats the builder converts, so that a folder's
// pictures in them become items: ".webp", ".heic", ".heif", ".avif", ".jxl", ".svg", ".svgz". None
// where the builder has no converters.
bool isConvertedPictureExtension(std::string_view extension);

}  // namespace glimmer::pack
