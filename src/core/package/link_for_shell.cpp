#include "core/package/link_for_shell.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace glimmer {
namespace {

constexpr std::array<std::string_view, 5> AllowedSchemes{"http://", "https://", "ftp://",
                                                         "mailto:", "www."};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool hasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Inner spaces are legal in what users type as a link but not in a URL.
std::string withEncodedSpaces(std::string_view link) {
  std::string encoded;
  for (const char c : link) {
    if (c == ' ')
      encoded += "%20";
    else
      encoded += c;
  }
  return encoded;
}

}  // namespace

std::optional<std::string> linkForShell(std::string_view link) {
  link = trimmed(link);
  if (link.empty() || hasControlCharacter(link)) return std::nullopt;
  for (const std::string_view scheme : AllowedSchemes) {
    if (!startsWithIgnoringCase(link, scheme)) continue;
    if (link.size() == scheme.size()) return std::nullopt;
    if (scheme == "www.") return "http://" + withEncodedSpaces(link);
    return withEncodedSpaces(link);
  }
  return std::nullopt;
}

}  // namespace glimmer
