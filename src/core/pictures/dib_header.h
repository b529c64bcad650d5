#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pictures/byte_reader.h"

namespace glimmer {

enum class DibCompression : std::uint32_t {
  Rgb = 0,
  Rle8 = 1,
  Rle4 = 2,
  BitFields = 3,
  AlphaBitFields = 6,
};

// The parts of a device-independent bitmap header (core, info, V2 to V5 and OS/2 forms) that
// decoding needs.
struct DibHeader {
  int width = 0;
  int height = 0;  // always positive; see topDown
  bool topDown = false;
  int bitCount = 0;
  DibCompression compression = DibCompression::Rgb;
  std::uint32_t colorsUsed = 0;
  bool corePalette = false;              // three-byte palette entries of the oldest header form
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha; zero when absent
  std::size_t end = 0;  // offset just after the header and any separate colour masks

  std::int64_t rowStride() const { return (std::int64_t{width} * bitCount + 31) / 32 * 4; }
  bool hasPalette() const { return bitCount <= 8; }
  // Number of palette entries the header announces (bit counts above 8 may list some too).
  std::int64_t paletteEntries() const;
  std::size_t paletteEntrySize() const { return corePalette ? 3 : 4; }
};

// Reads and checks the header at the reader's position; throws PictureError for layouts that
// are malformed or not supported.
DibHeader readDibHeader(ByteReader& reader);

}  // namespace glimmer
