#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glimmer {

// The first `wanted` bytes of a compressed movie body, or none when the data cannot be decoded
// or ends before that many bytes come out. Only those bytes are produced, whatever the stream
// claims of its length: the frame size sits at the very start of the body.

// A "CWS" body: a zlib stream.
std::optional<std::vector<std::uint8_t>> InflateBodyStart(std::span<const std::uint8_t> stream,
                                                          std::size_t wanted);

// A "ZWS" body: the five LZMA property bytes (the coder byte and the dictionary size), then raw
// LZMA1 data.
std::optional<std::vector<std::uint8_t>> DecodeLzmaBodyStart(
    std::span<const std::uint8_t> propertiesAndData, std::size_t wanted);

}  // namespace glimmer
