#pragma once

#include <cstdint>
#include <string_view>

namespace glimmer {

// The extension a mask's picture is extracted under, which selects its decoder: its record's
// Format 0 is a BMP, 1 a PNG, any other value a GIF.
std::string_view maskFileExtension(std::uint8_t format);

// The package keeps no format for its preview picture: it is extracted under this extension and
// read as a bitmap, whatever it is.
inline constexpr std::string_view PreviewFileExtension = ".BMP";

}  // namespace glimmer
