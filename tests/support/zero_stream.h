#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace glimmer::test {

// A valid zlib stream of `mebibytes` MiB of zero bytes in about a thousandth of that: one block
// of a MiB of zeros, made independent of what precedes it by a full flush, repeated.
inline std::vector<unsigned char> zeroStream(std::uint32_t mebibytes) {
  const std::vector<unsigned char> zeros(1u << 20);
  std::vector<unsigned char> block(compressBound(static_cast<uLong>(zeros.size())));
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  stream.next_in = const_cast<unsigned char*>(zeros.data());
  stream.avail_in = static_cast<uInt>(zeros.size());
  stream.next_out = block.data();
  stream.avail_out = static_cast<uInt>(block.size());
  const int flushed = deflate(&stream, Z_FULL_FLUSH);
  block.resize(block.size() - stream.avail_out);
  deflateEnd(&stream);
  if (flushed != Z_OK) throw std::runtime_error("deflate failed");

  std::vector<unsigned char> packed{0x78, 0x01};
  for (std::uint32_t i = 0; i < mebibytes; ++i)
    packed.insert(packed.end(), block.begin(), block.end());
  // The last block: empty, fixed codes; then the Adler-32 of so many zeros, high byte first.
  packed.insert(packed.end(), {0x03, 0x00});
  const std::uint64_t length = std::uint64_t{mebibytes} << 20;
  const std::uint32_t adler = static_cast<std::uint32_t>((length % 65521) << 16) | 1u;
  for (int shift = 24; shift >= 0; shift -= 8)
    packed.push_back(static_cast<unsigned char>(adler >> shift));
  return packed;
}

}  // namespace glimmer::test
