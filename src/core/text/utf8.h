#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// Reads the UTF-8 sequence at `pos` and advances past it. Malformed, overlong and surrogate
// sequences give nullopt and leave `pos` unchanged, so callers decide how strict to be.
std::optional<char32_t> readUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t codePoint);

// Decodes for display: every byte that does not start a valid sequence becomes U+FFFD, so any
// byte string yields text and the loop always advances.
std::u32string decodeUtf8Lenient(std::string_view text);

}  // namespace glimmer
