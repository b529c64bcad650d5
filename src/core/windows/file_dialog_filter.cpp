#include "core/windows/file_dialog_filter.h"

#include <algorithm>
#include <cctype>

namespace glimmer {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

bool sameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::vector<FileTypeFilter> parseFileDialogFilter(std::string_view filter) {
  const auto parts = split(filter, '|');
  std::vector<FileTypeFilter> filters;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileTypeFilter entry{std::string(parts[i]), {}};
    for (const auto pattern : split(parts[i + 1], ';'))
      if (!pattern.empty()) entry.patterns.emplace_back(pattern);
    filters.push_back(std::move(entry));
  }
  return filters;
}

// Iterative wildcard match with one back-tracking point: linear in practice and never
// recursive, whatever the name.
bool matchesFilePattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starAt = std::string_view::npos, resumeName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeName = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool matchesFileTypeFilter(std::string_view name, const FileTypeFilter& filter) {
  return std::any_of(filter.patterns.begin(), filter.patterns.end(),
                     [&](const std::string& pattern) { return matchesFilePattern(name, pattern); });
}

}  // namespace glimmer
