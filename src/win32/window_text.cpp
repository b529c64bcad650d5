#include "win32/window_text.h"

#include "core/package/translation.h"
#include "core/text/codepage1252.h"
#include "platform/win32/wide_text.h"

namespace glimmer {

std::wstring wideText(std::string_view windows1252) {
  return wideFromUtf8(decodeWindows1252(windows1252));
}

std::wstring translatedWideCaption(std::string_view englishText) {
  return wideText(TranslateText(englishText));
}

}  // namespace glimmer
