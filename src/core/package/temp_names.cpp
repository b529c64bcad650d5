/*
 * Builds one plain file name from a prefix and an extension, replacing each doubtful byte with
 * "_", and appends it to the folder text.
 */
#include "core/package/temp_names.h"

#include <algorithm>

namespace glimmer {
namespace {

bool isUnsafeByte(unsigned char c) {
  // ':' would name an alternate data stream on Windows; '*', '?' and friends are not allowed there.
  constexpr std::string_view reserved = "/\\:*?\"<>|";
  return c < 0x20 || c >= 0x7F || reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string safeTempFileName(std::string_view prefix, std::string_view extension) {
  std::string name;
  name.reserve(prefix.size() + extension.size());
  // Both parts run through one loop, so two dots meeting at the join are caught too: "a." and
  // ".JPG" give "a._JPG".
  for (const char c : std::string(prefix) + std::string(extension)) {
    const bool repeatsDot = c == '.' && !name.empty() && name.back() == '.';
    // The cast keeps bytes from 0x80 up from becoming negative where char is signed.
    name.push_back(isUnsafeByte(static_cast<unsigned char>(c)) || repeatsDot ? '_' : c);
  }
  // all_of is also true for an empty name, which therefore becomes "_"; "." becomes "_.".
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) {
    name.insert(name.begin(), '_');
  }
  return name;
}

std::filesystem::path tempFilePath(const std::string& folder, std::string_view prefix,
                                   std::string_view extension) {
  return std::filesystem::path(folder + safeTempFileName(prefix, extension));
}

}  // namespace glimmer
