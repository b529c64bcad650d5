/*
 * Parses "key=value" lines, grouped under section lines, into two parallel vectors and looks texts
 * up in them. Line breaks are coded as "#13" in the table, so translate encodes the text before
 * the search and decodes the value it finds.
 */
#include "core/package/translation_table.h"

#include <algorithm>

namespace glimmer {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view LineBreakCode = "#13";

// Inserted text is not searched again. `from` must not be empty, or the search would never
// advance.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;) {
    result.append(text.substr(start, found - start)).append(to);
    start = found + from.size();
  }
  result.append(text.substr(start));
  return result;
}

// Lines end at CR, LF or CR LF. A final line break does not start another (empty) line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // CR LF counts as one break, so "a\r\n\r\nb" gives "a", an empty line and "b".
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace

TranslationTable TranslationTable::parse(std::string_view tableText, std::string_view sectionName) {
  TranslationTable table;
  std::string_view currentSection;
  for (const std::string_view line : splitLines(tableText)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      // A line without "=" becomes the section name whole, with any brackets or spaces, and an
      // empty line does so too. The comparison below is exact.
      currentSection = line;
    } else if (sectionName.empty() || currentSection == sectionName) {
      // Only the first "=" splits, so "A=B=C" gives key "A" and value "B=C". Both vectors must
      // grow together, because translate uses the key's index for the value.
      table.keys_.emplace_back(line.substr(0, equals));
      table.values_.emplace_back(line.substr(equals + 1));
    }
  }
  return table;
}

std::string TranslationTable::translate(std::string_view englishText) const {
  const std::string key = replaceAll(englishText, LineBreak, LineBreakCode);
  // Searching from the front is what makes the first of several equal keys win.
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  if (found == keys_.end()) return std::string(englishText);
  return replaceAll(values_[static_cast<std::size_t>(found - keys_.begin())], LineBreakCode,
                    LineBreak);
}

}  // namespace glimmer
