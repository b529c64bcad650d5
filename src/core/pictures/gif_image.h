#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// What happens to a frame's area before the next frame is drawn.
enum class GifDisposal {
  Unspecified = 0,  // treated as Leave
  Leave = 1,
  Background = 2,
  Previous = 3,
};

struct GifFrame {
  Rect bounds;                        // inside the logical screen (clipped to it)
  std::vector<std::uint8_t> indices;  // bounds.width() x bounds.height(), rows top to bottom
  std::vector<Pixel32> colors;        // 256 opaque colours; indices beyond the map are black
  std::optional<std::uint8_t> transparentIndex;
  int delayMs = 0;  // the stored hundredths of a second times 10
  GifDisposal disposal = GifDisposal::Unspecified;

  // The colour that the transparent index stands for, opaque; none when the frame has none.
  std::optional<Pixel32> transparentColor() const;
};

// A decoded GIF: the logical screen and all its frames, kept as colour indices.
struct GifImage {
  int width = 0;
  int height = 0;
  bool loops = false;  // carries a looping (NETSCAPE2.0) application block
  Pixel32 backgroundColor = 0xFF000000u;
  std::vector<GifFrame> frames;

  int frameCount() const { return static_cast<int>(frames.size()); }
  // True when any frame has a transparent colour; such GIFs render uncovered areas with alpha 0.
  bool isTransparent() const;
};

// Decodes all frames; throws PictureError for damaged or truncated data, for pictures above the
// pixel limit, and when the frames together hold more pixels than that limit.
GifImage decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
