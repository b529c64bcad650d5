#include "core/app/swf_frame_size.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "core/app/swf_body_start.h"

namespace glimmer {
namespace {

constexpr std::size_t PlainBodyOffset = 8;
constexpr std::size_t ZlibBodyOffset = 8;
// Signature, version, uncompressed length and compressed length.
constexpr std::size_t LzmaBodyOffset = 12;
// 5 + 4 x 31 bits round up to 17 bytes.
constexpr std::size_t RectBytes = 17;
// The compressed input a rectangle may take: a zlib block header with its code tables, or an
// LZMA range coder start, is a few hundred bytes at most.
constexpr std::size_t MaxFileStartBytes = 64 * 1024;
constexpr std::uint32_t TwipsPerPixel = 20;

// `count` bits (at most 31) starting `first` bits into `bytes`, most significant bit first.
std::uint32_t readBits(std::span<const std::uint8_t> bytes, std::size_t first, unsigned count) {
  std::uint32_t value = 0;
  for (std::size_t bit = first; bit < first + count; ++bit) {
    const unsigned set = (bytes[bit / 8] >> (7 - bit % 8)) & 1u;
    value = value << 1 | set;
  }
  return value;
}

SwfFrameSize frameSizeOf(std::span<const std::uint8_t> rect) {
  const unsigned nbits = rect[0] >> 3;
  const std::uint32_t xMax = readBits(rect, 5 + nbits, nbits);
  const std::uint32_t yMax = readBits(rect, 5 + 3 * nbits, nbits);
  return SwfFrameSize{xMax / TwipsPerPixel, yMax / TwipsPerPixel};
}

bool signatureIs(std::span<const std::uint8_t> fileStart, const char* signature) {
  return fileStart.size() >= 3 && std::memcmp(fileStart.data(), signature, 3) == 0;
}

SwfHeaderCheck failed(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

SwfHeaderCheck fromRect(std::span<const std::uint8_t> rect) {
  if (rect.size() < RectBytes) return failed("the movie's header is cut short");
  return {frameSizeOf(rect), {}};
}

SwfHeaderCheck fromDecoded(const std::optional<std::vector<std::uint8_t>>& rect,
                           const char* encoding) {
  if (!rect) return failed(std::string("the movie's ") + encoding + " header cannot be decoded");
  return fromRect(*rect);
}

}  // namespace

SwfHeaderCheck CheckSwfHeader(std::span<const std::uint8_t> fileStart) {
  if (signatureIs(fileStart, "FWS")) {
    if (fileStart.size() < PlainBodyOffset) return failed("the movie's header is cut short");
    return fromRect(fileStart.subspan(PlainBodyOffset)
                        .first(std::min(RectBytes, fileStart.size() - PlainBodyOffset)));
  }
  if (signatureIs(fileStart, "CWS")) {
    if (fileStart.size() < ZlibBodyOffset) return failed("the movie's header is cut short");
    return fromDecoded(InflateBodyStart(fileStart.subspan(ZlibBodyOffset), RectBytes), "zlib");
  }
  if (signatureIs(fileStart, "ZWS")) {
    if (fileStart.size() < LzmaBodyOffset) return failed("the movie's header is cut short");
    return fromDecoded(DecodeLzmaBodyStart(fileStart.subspan(LzmaBodyOffset), RectBytes), "LZMA");
  }
  return failed("not a Flash movie: it begins with neither FWS, CWS nor ZWS");
}

SwfHeaderCheck CheckSwfHeader(const std::filesystem::path& movieFile) {
  std::ifstream in(movieFile, std::ios::binary);
  if (!in) return failed("the movie file cannot be opened");
  std::vector<std::uint8_t> start(MaxFileStartBytes);
  in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
  if (in.bad()) return failed("the movie file cannot be read");
  start.resize(static_cast<std::size_t>(in.gcount()));
  return CheckSwfHeader(start);
}

std::optional<SwfFrameSize> ReadSwfFrameSize(std::span<const std::uint8_t> fileStart) {
  return CheckSwfHeader(fileStart).size;
}

std::optional<SwfFrameSize> ReadSwfFrameSize(const std::filesystem::path& movieFile) {
  return CheckSwfHeader(movieFile).size;
}

}  // namespace glimmer
