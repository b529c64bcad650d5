#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace glimmer {

struct SwfFrameSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const SwfFrameSize&) const = default;
};

// A movie's frame size, or why it cannot be read.
struct SwfHeaderCheck {
  std::optional<SwfFrameSize> size;
  std::string problem;  // set when there is no size
};

// The frame size in pixels from the start of a movie file. The file begins with "FWS" (the body
// stored as it is), "CWS" (the body after the 8-byte header is a zlib stream) or "ZWS" (after a
// 12-byte header, the five LZMA property bytes and raw LZMA data); anything else is not a movie.
// The body begins with the frame rectangle: a 5-bit field width followed by Xmin, Xmax, Ymin,
// Ymax in twips, most significant bit first. Only Xmax and Ymax count. Only the 17 bytes that hold
// the widest rectangle are decoded, so a compressed body costs no more than a plain one.
SwfHeaderCheck CheckSwfHeader(std::span<const std::uint8_t> fileStart);
SwfHeaderCheck CheckSwfHeader(const std::filesystem::path& movieFile);

std::optional<SwfFrameSize> ReadSwfFrameSize(std::span<const std::uint8_t> fileStart);
std::optional<SwfFrameSize> ReadSwfFrameSize(const std::filesystem::path& movieFile);

}  // namespace glimmer
