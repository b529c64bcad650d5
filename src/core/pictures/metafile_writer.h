#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/graphics/rect.h"

namespace glimmer {

// A rectangle filled with one colour (0x00BBGGRR, as metafiles store colours) and drawn without
// an outline.
struct MetafileRectangle {
  Rect bounds;
  std::uint32_t colorRef = 0;
};

// Small metafiles of filled rectangles, for samples and tests. The frame is width x height pixels
// at 96 dpi and the rectangles are given in those pixels.

// Placeable Windows metafile: 96 logical units per inch, so one unit is one pixel.
std::vector<std::uint8_t> encodeWmf(int width, int height,
                                    std::span<const MetafileRectangle> rectangles);

// Enhanced metafile whose logical units are pixels of a 96 dpi device.
std::vector<std::uint8_t> encodeEmf(int width, int height,
                                    std::span<const MetafileRectangle> rectangles);

}  // namespace glimmer
