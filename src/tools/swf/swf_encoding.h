#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glimmer {

// How a movie stores its body (everything after the header's length field): as it is ("FWS"),
// as a zlib stream ("CWS"), or as raw LZMA after a compressed length and the five LZMA property
// bytes ("ZWS").
enum class SwfEncoding { Plain, Zlib, Lzma };

// The movie with its body stored in `encoding`; the version and the uncompressed length stay.
// `movie` may be in any of the three encodings. Throws std::runtime_error on a file that is not a
// movie or whose body cannot be decoded.
std::vector<std::uint8_t> RecodeSwf(std::span<const std::uint8_t> movie, SwfEncoding encoding);

}  // namespace glimmer
