#include "core/text/text_lines.h"

namespace glimmer {

std::vector<std::u32string_view> splitLines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  std::size_t lineStart = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = text[pos];
    if (c != U'\r' && c != U'\n') {
      ++pos;
      continue;
    }
    lines.push_back(text.substr(lineStart, pos - lineStart));
    const bool crLf = c == U'\r' && pos + 1 < text.size() && text[pos + 1] == U'\n';
    pos += crLf ? 2 : 1;
    lineStart = pos;
  }
  lines.push_back(text.substr(lineStart));
  return lines;
}

}  // namespace glimmer
