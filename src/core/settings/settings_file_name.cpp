#include "core/settings/settings_file_name.h"

#include <cstdio>

namespace glimmer {
namespace {

constexpr std::string_view FileExtension = ".ini";
constexpr std::size_t HashSuffixSize = 1 + 16;  // "~" and the hash in hex

bool isPlainNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '_' || c == '-' || c == '.';
}

std::string percentEncode(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isPlainNameByte(byte)) {
      out.push_back(c);
    } else {
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", byte);
      out += buffer;
    }
  }
  return out;
}

// Cuts to at most `limit` bytes without splitting a three-byte escape.
std::string_view prefixBetweenEscapes(std::string_view encoded, std::size_t limit) {
  if (encoded.size() <= limit) return encoded;
  std::size_t cut = limit;
  for (std::size_t back = 1; back <= 2 && back <= cut; ++back) {
    if (encoded[cut - back] == '%') {
      cut -= back;
      break;
    }
  }
  return encoded.substr(0, cut);
}

}  // namespace

std::uint64_t NameHash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string settingsFileName(std::string_view keyPath) {
  const std::string encoded = percentEncode(keyPath);
  if (encoded.size() + FileExtension.size() <= MaxSettingsFileName) {
    return encoded + std::string(FileExtension);
  }
  const std::size_t room = MaxSettingsFileName - FileExtension.size() - HashSuffixSize;
  char hash[HashSuffixSize + 1];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(keyPath)));
  return std::string(prefixBetweenEscapes(encoded, room)) + hash + std::string(FileExtension);
}

}  // namespace glimmer
