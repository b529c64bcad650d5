#include "core/text/utf8.h"

#include <cstdint>

namespace glimmer {
namespace {

struct SequenceStart {
  int length = 0;
  char32_t bits = 0;
  char32_t minimum = 0;
};

std::optional<SequenceStart> classifyLeadByte(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return SequenceStart{2, lead & 0x1Fu, 0x80};
  if ((lead & 0xF0) == 0xE0) return SequenceStart{3, lead & 0x0Fu, 0x800};
  if ((lead & 0xF8) == 0xF0) return SequenceStart{4, lead & 0x07u, 0x10000};
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> readUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  const auto start = classifyLeadByte(lead);
  if (!start || text.size() - pos < static_cast<std::size_t>(start->length)) return std::nullopt;
  char32_t value = start->bits;
  for (std::size_t i = 1; i < static_cast<std::size_t>(start->length); ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < start->minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(start->length);
  return value;
}

void appendUtf8(std::string& out, char32_t codePoint) {
  auto push = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
  const auto cp = static_cast<std::uint32_t>(codePoint);
  if (cp < 0x80) {
    push(cp);
  } else if (cp < 0x800) {
    push(0xC0 | (cp >> 6));
    push(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    push(0xE0 | (cp >> 12));
    push(0x80 | ((cp >> 6) & 0x3F));
    push(0x80 | (cp & 0x3F));
  } else {
    push(0xF0 | (cp >> 18));
    push(0x80 | ((cp >> 12) & 0x3F));
    push(0x80 | ((cp >> 6) & 0x3F));
    push(0x80 | (cp & 0x3F));
  }
}

std::u32string decodeUtf8Lenient(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (const auto codePoint = readUtf8(text, pos)) {
      out.push_back(*codePoint);
    } else {
      out.push_back(U'\uFFFD');
      ++pos;
    }
  }
  return out;
}

}  // namespace glimmer
