#include "core/system/package_text.h"

#include "core/text/codepage1252.h"

namespace glimmer {

// Without a system code page of its own, a package text is read as the code page packages were
// made in.
std::string decodePackageText(std::string_view bytes) {
  return decodeWindows1252(bytes);
}

}  // namespace glimmer
