#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/swf/swf_encoding.h"

namespace glimmer {

// A filled rectangle in pixels, inside the movie's frame.
struct SwfRectangle {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::uint32_t rgb = 0;  // 0xRRGGBB
};

// A small movie that stands still: a background colour and filled rectangles on every frame.
struct SwfStill {
  int width = 0;
  int height = 0;
  std::uint32_t backgroundRgb = 0;
  std::vector<SwfRectangle> rectangles;
  std::uint8_t frameRate = 12;
  std::uint16_t frameCount = 1;
  SwfEncoding encoding = SwfEncoding::Plain;
};

// A movie (version 8, or 13 with an LZMA body, the first to allow one): header with the frame size,
// SetBackgroundColor, one DefineShape and PlaceObject2 per rectangle, ShowFrame per frame, End.
std::vector<std::uint8_t> WriteSwf(const SwfStill& movie);
void WriteSwfFile(const SwfStill& movie, const std::filesystem::path& file);

}  // namespace glimmer
