#include "core/app/swf_frame_size.h"

#include <array>
#include <cstring>
#include <fstream>

namespace glimmer {
namespace {

constexpr std::size_t RectOffset = 8;
// 5 + 4 x 31 bits round up to 17 bytes.
constexpr std::size_t RectBytes = 17;
constexpr std::size_t HeaderBytes = RectOffset + RectBytes;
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

bool isCompressed(std::span<const std::uint8_t> header) {
  return std::memcmp(header.data(), "CWS", 3) == 0 || std::memcmp(header.data(), "ZWS", 3) == 0;
}

}  // namespace

std::optional<SwfFrameSize> ReadSwfFrameSize(std::span<const std::uint8_t> header) {
  if (header.size() < HeaderBytes || isCompressed(header)) return std::nullopt;
  const auto rect = header.subspan(RectOffset, RectBytes);
  const unsigned nbits = rect[0] >> 3;
  const std::uint32_t xMax = readBits(rect, 5 + nbits, nbits);
  const std::uint32_t yMax = readBits(rect, 5 + 3 * nbits, nbits);
  return SwfFrameSize{xMax / TwipsPerPixel, yMax / TwipsPerPixel};
}

std::optional<SwfFrameSize> ReadSwfFrameSize(const std::filesystem::path& movieFile) {
  std::ifstream in(movieFile, std::ios::binary);
  std::array<std::uint8_t, HeaderBytes> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), HeaderBytes)) return std::nullopt;
  return ReadSwfFrameSize(header);
}

}  // namespace glimmer
