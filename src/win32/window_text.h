#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// The program's texts (package strings, translations, its own messages) are Windows-1252 bytes;
// the wide-character Win32 calls want UTF-16.
std::wstring wideText(std::string_view windows1252);

// A caption of the user interface: translated by the package's table, then made UTF-16.
std::wstring translatedWideCaption(std::string_view englishText);

}  // namespace glimmer
