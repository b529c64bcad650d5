#include "tools/swf/swf_encoding.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace glimmer {
namespace {

constexpr std::size_t LengthEnd = 8;
constexpr std::size_t LzmaPropertiesAt = 12;
constexpr std::size_t LzmaPropertyBytes = 5;
constexpr std::size_t LzmaDataAt = LzmaPropertiesAt + LzmaPropertyBytes;
// Larger than any movie a test or the demo writes; a header claiming more is refused.
constexpr std::uint32_t MaxUncompressedBytes = 64u << 20;

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void writeU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

SwfEncoding encodingOf(std::span<const std::uint8_t> movie) {
  if (movie.size() >= LengthEnd && movie[1] == 'W' && movie[2] == 'S') {
    if (movie[0] == 'F') return SwfEncoding::Plain;
    if (movie[0] == 'C') return SwfEncoding::Zlib;
    if (movie[0] == 'Z' && movie.size() >= LzmaDataAt) return SwfEncoding::Lzma;
  }
  throw std::runtime_error("not a Flash movie");
}

std::vector<std::uint8_t> inflated(std::span<const std::uint8_t> stream, std::size_t length) {
  std::vector<std::uint8_t> body(length);
  uLongf produced = static_cast<uLongf>(length);
  uLong consumed = static_cast<uLong>(stream.size());
  if (uncompress2(body.data(), &produced, stream.data(), &consumed) != Z_OK || produced != length)
    throw std::runtime_error("the movie's zlib body cannot be inflated");
  return body;
}

std::vector<std::uint8_t> deflated(std::span<const std::uint8_t> body) {
  std::vector<std::uint8_t> stream(compressBound(static_cast<uLong>(body.size())));
  uLongf size = static_cast<uLongf>(stream.size());
  if (compress2(stream.data(), &size, body.data(), static_cast<uLong>(body.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("cannot deflate the movie");
  stream.resize(size);
  return stream;
}

struct LzmaFilterOptions {
  void operator()(void* options) const { std::free(options); }
};

// Raw LZMA1 without an end marker, as Flash movies store it: the header holds the length.
std::vector<std::uint8_t> lzmaDecoded(std::span<const std::uint8_t> propertiesAndData,
                                      std::size_t length) {
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_decode(&filters[0], nullptr, propertiesAndData.data(), LzmaPropertyBytes) !=
      LZMA_OK)
    throw std::runtime_error("the movie's LZMA properties are not valid");
  std::unique_ptr<void, LzmaFilterOptions> owned(filters[0].options);
  auto& options = *static_cast<lzma_options_lzma*>(filters[0].options);
  lzma_set_ext_size(options, length);
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  std::vector<std::uint8_t> body(length);
  lzma_stream stream = LZMA_STREAM_INIT;
  const auto data = propertiesAndData.subspan(LzmaPropertyBytes);
  stream.next_in = data.data();
  stream.avail_in = data.size();
  stream.next_out = body.data();
  stream.avail_out = body.size();
  lzma_ret result = lzma_raw_decoder(&stream, filters);
  while (result == LZMA_OK) result = lzma_code(&stream, LZMA_FINISH);
  const bool complete = result == LZMA_STREAM_END && stream.avail_out == 0;
  lzma_end(&stream);
  if (!complete) throw std::runtime_error("the movie's LZMA body cannot be decoded");
  return body;
}

// The five property bytes, then the raw data.
std::vector<std::uint8_t> lzmaEncoded(std::span<const std::uint8_t> body) {
  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, 9)) throw std::runtime_error("no LZMA preset");
  // A player allocates the whole dictionary the header names: no larger than the movie.
  options.dict_size = static_cast<std::uint32_t>(
      std::clamp<std::size_t>(body.size(), LZMA_DICT_SIZE_MIN, MaxUncompressedBytes));
  options.ext_flags = 0;
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  std::vector<std::uint8_t> out(LzmaPropertyBytes + body.size() + body.size() / 2 + 1024);
  lzma_filter plain[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_encode(&plain[0], out.data()) != LZMA_OK)
    throw std::runtime_error("cannot write the LZMA properties");
  std::size_t written = LzmaPropertyBytes;
  if (lzma_raw_buffer_encode(filters, nullptr, body.data(), body.size(), out.data(), &written,
                             out.size()) != LZMA_OK)
    throw std::runtime_error("cannot compress the movie with LZMA");
  out.resize(written);
  return out;
}

std::vector<std::uint8_t> bodyOf(std::span<const std::uint8_t> movie) {
  const std::uint32_t length = readU32(movie, 4);
  if (length < LengthEnd || length > MaxUncompressedBytes)
    throw std::runtime_error("the movie's length is not plausible");
  const std::size_t bodyLength = length - LengthEnd;
  switch (encodingOf(movie)) {
    case SwfEncoding::Plain:
      if (movie.size() < length) throw std::runtime_error("the movie is cut short");
      return {movie.begin() + LengthEnd, movie.begin() + length};
    case SwfEncoding::Zlib:
      return inflated(movie.subspan(LengthEnd), bodyLength);
    case SwfEncoding::Lzma:
      return lzmaDecoded(movie.subspan(LzmaPropertiesAt), bodyLength);
  }
  throw std::logic_error("unknown encoding");
}

}  // namespace

std::vector<std::uint8_t> RecodeSwf(std::span<const std::uint8_t> movie, SwfEncoding encoding) {
  const std::vector<std::uint8_t> body = bodyOf(movie);
  std::vector<std::uint8_t> out;
  // Reserved up front: besides sparing a regrowth, it keeps GCC 12's -O3 from a false
  // array-bounds warning on the insert into an eight-byte vector.
  out.reserve(LengthEnd + body.size());
  out.assign(movie.begin(), movie.begin() + LengthEnd);
  switch (encoding) {
    case SwfEncoding::Plain:
      out[0] = 'F';
      out.insert(out.end(), body.begin(), body.end());
      break;
    case SwfEncoding::Zlib: {
      out[0] = 'C';
      const auto stream = deflated(body);
      out.insert(out.end(), stream.begin(), stream.end());
      break;
    }
    case SwfEncoding::Lzma: {
      out[0] = 'Z';
      const auto stream = lzmaEncoded(body);
      out.resize(LzmaPropertiesAt);
      writeU32(out, LengthEnd, static_cast<std::uint32_t>(stream.size() - LzmaPropertyBytes));
      out.insert(out.end(), stream.begin(), stream.end());
      break;
    }
  }
  return out;
}

}  // namespace glimmer
