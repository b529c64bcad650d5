#pragma once

#include <QString>
#include <string_view>

namespace glimmer {

// The program's texts (package strings, translations, its own messages) are Windows-1252 bytes;
// Qt wants Unicode.
QString qtText(std::string_view windows1252);

// A caption of the user interface: translated by the package's table, then made Unicode.
QString translatedCaption(std::string_view englishText);

}  // namespace glimmer
