#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmer {

// The package stores its texts as 8-bit Windows-1252. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control with the same number, so every
// byte string survives a decode/encode round trip unchanged.

// Returns the UTF-8 form of `bytes`; never fails.
std::string decodeWindows1252(std::string_view bytes);

// Returns the Windows-1252 bytes of `utf8`, or nullopt when `utf8` is not valid UTF-8 or holds a
// character the code page cannot represent.
std::optional<std::string> encodeWindows1252(std::string_view utf8);

}  // namespace glimmer
