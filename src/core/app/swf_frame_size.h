#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace glimmer {

struct SwfFrameSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const SwfFrameSize&) const = default;
};

// The frame size in pixels from a movie header: the rectangle that starts at byte 8, a 5-bit
// field width followed by Xmin, Xmax, Ymin, Ymax in twips, most significant bit first. Only Xmax
// and Ymax count. None when the header is shorter than 25 bytes or the movie is compressed
// ("CWS", "ZWS"), whose rectangle is not stored in the clear.
std::optional<SwfFrameSize> ReadSwfFrameSize(std::span<const std::uint8_t> header);
std::optional<SwfFrameSize> ReadSwfFrameSize(const std::filesystem::path& movieFile);

}  // namespace glimmer
