#include "qt/qt_text.h"

#include <string>

#include "core/package/translation.h"
#include "core/text/codepage1252.h"

namespace glimmer {

QString qtText(std::string_view windows1252) {
  const std::string utf8 = decodeWindows1252(windows1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString translatedCaption(std::string_view englishText) {
  return qtText(TranslateText(englishText));
}

}  // namespace glimmer
