#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// The UTF-8 form of a text stored in the package (captions, font names, the saver's name). The
// package keeps its texts as 8-bit text in the code page of the system that built it: Windows reads
// them in its own ANSI code page, every other system as Windows-1252. Never fails.
std::string decodePackageText(std::string_view bytes);

}  // namespace glimmer
