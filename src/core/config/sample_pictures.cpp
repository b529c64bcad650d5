#include "core/config/sample_pictures.h"

#include <cstdint>

#include "core/config/config_layout.h"

namespace glimmer {
namespace {

constexpr int Width = config_layout::PreviewWidth;
constexpr int Height = config_layout::PreviewHeight;

Pixel32 opaque(int red, int green, int blue) {
  return 0xFF000000u | (static_cast<std::uint32_t>(red) << 16) |
         (static_cast<std::uint32_t>(green) << 8) | static_cast<std::uint32_t>(blue);
}

}  // namespace

// A sunset: orange to deep red from top to bottom, with a yellow sun above a dark horizon.
Bitmap32 MakeImgPT1() {
  Bitmap32 picture(Width, Height);
  constexpr int SunX = 60, SunY = 52, SunRadius = 18, Horizon = 66;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int dx = x - SunX, dy = y - SunY;
      Pixel32 color = opaque(250 - y, 150 - y, 40 + y / 2);
      if (dx * dx + dy * dy <= SunRadius * SunRadius) color = opaque(255, 230, 90);
      if (y >= Horizon) color = opaque(40, 30 + (y - Horizon), 60);
      picture.setPixel(x, y, color);
    }
  }
  return picture;
}

// A sea: blue stripes brightening to the right, crossed by a white diagonal band.
Bitmap32 MakeImgPT2() {
  Bitmap32 picture(Width, Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const bool stripe = (y / 8) % 2 == 0;
      Pixel32 color = opaque(20 + x / 2, 90 + x, stripe ? 200 : 160);
      if (const int band = x - y; band >= 10 && band < 22) color = opaque(235, 245, 255);
      picture.setPixel(x, y, color);
    }
  }
  return picture;
}

}  // namespace glimmer
