#include "core/system/package_text.h"

#include <windows.h>

#include <limits>

#include "core/text/codepage1252.h"
#include "platform/win32/wide_text.h"

namespace glimmer {

// Package texts are 8-bit text of the building system's code page, which on Windows is the ANSI
// code page the system reads them in (Windows-1252 in Western Europe and the Americas).
std::string decodePackageText(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return decodeWindows1252(bytes);
  const int length = static_cast<int>(bytes.size());
  const int needed = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  // Only a code page the system cannot convert from fails; the texts then keep the builder's own.
  if (needed <= 0) return decodeWindows1252(bytes);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, wide.data(), needed);
  return utf8FromWide(wide);
}

}  // namespace glimmer
