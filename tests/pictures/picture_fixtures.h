#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/graphics/bitmap32.h"

namespace glimmer::test {

using Bytes = std::vector<std::uint8_t>;

// Saturated colours that every bitmap layout stores exactly.
inline constexpr std::array<Pixel32, 8> kPrimaries{0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00,
                                                   0xFF0000FF, 0xFF00FFFF, 0xFFFF00FF, 0xFFFFFF00};

// A small picture whose pixel (x, y) is kPrimaries[(3x + y) mod colourCount].
Bitmap32 makePrimariesPicture(int width, int height, int colourCount);

// A smooth picture with varied alpha (alpha = 255 unless withAlpha).
Bitmap32 makeGradientPicture(int width, int height, bool withAlpha);

// Little-endian byte writing for hand-built files.
void putU16(Bytes& out, std::uint32_t value);
void putU32(Bytes& out, std::uint32_t value);
void append(Bytes& out, const Bytes& more);

// Everything about how a test bitmap file stores its pixels.
struct BmpLayout {
  int bitCount = 24;
  std::uint32_t compression = 0;  // 0 plain, 3 bit fields
  bool topDown = false;
  std::uint32_t headerSize = 40;         // 12 core, 40 info, 108 V4
  std::array<std::uint32_t, 3> masks{};  // red, green, blue when compression is 3
};

// A DIB header (no file header) for width x height with `paletteEntries` colours listed.
Bytes dibHeader(const BmpLayout& layout, int width, int height, int paletteEntries);

// The pixel rows of `picture` in the layout, palette indices looked up in kPrimaries.
Bytes dibPixels(const BmpLayout& layout, const Bitmap32& picture);

// Palette entries for kPrimaries (3 bytes each for core headers, else 4).
Bytes dibPalette(const BmpLayout& layout, int entries);

// A complete "BM" file of `picture` in the layout.
Bytes bmpFile(const BmpLayout& layout, const Bitmap32& picture);

// A "BM" file around hand-written RLE data with the given palette.
Bytes rleBmpFile(int bitCount, int width, int height, const std::vector<Pixel32>& palette,
                 const Bytes& rle);

// An icon file from entries given as (directory width, height, bit count, data).
struct IconEntryData {
  int width;
  int height;
  int bitCount;
  Bytes data;
};
Bytes iconFile(const std::vector<IconEntryData>& entries);

// A DIB icon entry of `picture` (24 or 32 bits) with an AND mask from `maskedOut`.
Bytes iconDib(const Bitmap32& picture, int bitCount, const std::vector<bool>& maskedOut);

}  // namespace glimmer::test
