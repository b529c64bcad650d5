/*
 * Builds small test pictures and assembles BMP, DIB and icon bytes around them by hand. Header,
 * palette and pixel rows come from separate functions that each read the same BmpLayout, and the
 * file builders join them in that order and work out the offsets. The parts only fit together when
 * the same layout and picture size go to each. Indexed pixels are positions in kPrimaries, so the
 * palette and the rows agree without passing a table around.
 */
#include "pictures/picture_fixtures.h"

#include <algorithm>
#include <stdexcept>

namespace glimmer::test {

// colourCount has to be 1 to 8, because it is both the divisor and the bound of the kPrimaries
// index. With 8 colours the step of 3 per pixel reaches every colour within eight pixels of a row;
// with 2 the result is a checkerboard.
Bitmap32 makePrimariesPicture(int width, int height, int colourCount) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, kPrimaries[static_cast<std::size_t>((3 * x + y) % colourCount)]);
  }
  return picture;
}

Bitmap32 makeGradientPicture(int width, int height, bool withAlpha) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Runs from 0 at the left edge to 255 at the right: at width 5, x = 2 gives 510 / 4 = 127.
      // The max keeps a picture one pixel wide from dividing by zero.
      std::uint32_t red = static_cast<std::uint32_t>(x * 255 / std::max(width - 1, 1));
      std::uint32_t green = static_cast<std::uint32_t>(y * 255 / std::max(height - 1, 1));
      std::uint32_t blue = static_cast<std::uint32_t>((x + y) * 7 % 256);
      // Wraps at 256 instead of running smoothly, so neighbouring pixels differ clearly in alpha:
      // 37 at (1, 0), 11 at (0, 1).
      std::uint32_t alpha = withAlpha ? static_cast<std::uint32_t>((x * 37 + y * 11) % 256) : 255;
      picture.setPixel(x, y, alpha << 24 | red << 16 | green << 8 | blue);
    }
  }
  return picture;
}

void putU16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(Bytes& out, std::uint32_t value) {
  // Low half first: 0x12345678 is written as 78 56 34 12.
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

void append(Bytes& out, const Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

Bytes dibHeader(const BmpLayout& layout, int width, int height, int paletteEntries) {
  Bytes out;
  putU32(out, layout.headerSize);
  // The core header is done after 12 bytes: 16-bit sizes, planes and bit count. It has no room for
  // compression, a colour count or a row direction, so those settings are not written.
  if (layout.headerSize == 12) {
    putU16(out, static_cast<std::uint32_t>(width));
    putU16(out, static_cast<std::uint32_t>(height));
    putU16(out, 1);
    putU16(out, static_cast<std::uint32_t>(layout.bitCount));
    return out;
  }
  putU32(out, static_cast<std::uint32_t>(width));
  // A negative height marks rows stored from the top. dibPixels reads the same flag, so header and
  // rows must come from the same layout.
  putU32(out, static_cast<std::uint32_t>(layout.topDown ? -height : height));
  putU16(out, 1);
  putU16(out, static_cast<std::uint32_t>(layout.bitCount));
  putU32(out, layout.compression);
  putU32(out, 0);  // image size
  putU32(out, 2835);
  putU32(out, 2835);
  putU32(out, static_cast<std::uint32_t>(paletteEntries));
  putU32(out, 0);
  bool masks = layout.compression == 3;
  // The larger header always has room for the masks, so they are written as zeros when unused. 40
  // + 12 + 4 bytes are filled by then and resize adds zeros up to headerSize.
  if (layout.headerSize >= 108) {
    for (std::uint32_t mask : layout.masks) putU32(out, masks ? mask : 0);
    putU32(out, 0);                    // alpha mask
    out.resize(layout.headerSize, 0);  // colour space fields
  } else if (masks) {
    // With a 40-byte header the masks follow it as 12 extra bytes. The header still states 40, but
    // the returned block is 52 bytes long, and the pixel offset is computed from that real length.
    for (std::uint32_t mask : layout.masks) putU32(out, mask);
  }
  return out;
}

Bytes dibPalette(const BmpLayout& layout, int entries) {
  Bytes out;
  for (int i = 0; i < entries; ++i) {
    // Entries beyond the eighth start over at black, so a palette can be longer than kPrimaries.
    Pixel32 colour = kPrimaries[static_cast<std::size_t>(i) % kPrimaries.size()];
    // Stored as blue, green, red; every header but the core one adds a reserved zero byte.
    out.push_back(static_cast<std::uint8_t>(colour));
    out.push_back(static_cast<std::uint8_t>(colour >> 8));
    out.push_back(static_cast<std::uint8_t>(colour >> 16));
    if (layout.headerSize != 12) out.push_back(0);
  }
  return out;
}

namespace {

// Alpha is ignored by forcing it opaque before the search. The index is used directly as the pixel
// value, so a colour outside kPrimaries throws instead of being approximated.
unsigned primaryIndex(Pixel32 colour) {
  auto found = std::ranges::find(kPrimaries, colour | 0xFF000000u);
  if (found == kPrimaries.end()) throw std::invalid_argument("colour is not a primary");
  return static_cast<unsigned>(found - kPrimaries.begin());
}

// Packs 0/255 channels under a mask: 255 becomes the mask's full value.
std::uint32_t packMasked(Pixel32 colour, const std::array<std::uint32_t, 3>& masks) {
  std::uint32_t value = 0;
  const int shifts[3] = {16, 8, 0};
  for (int i = 0; i < 3; ++i) {
    // Just the values 0 and 255 survive here; anything below 255 packs as 0. Under the 5-5-5 masks
    // yellow becomes 0x7C00 | 0x03E0 = 0x7FE0.
    if ((colour >> shifts[i] & 0xFF) == 0xFF) value |= masks[static_cast<std::size_t>(i)];
  }
  return value;
}

}  // namespace

Bytes dibPixels(const BmpLayout& layout, const Bitmap32& picture) {
  Bytes out;
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which rounds up to 4
  // units or 16 bytes.
  const std::size_t stride =
      static_cast<std::size_t>((picture.width() * layout.bitCount + 31) / 32 * 4);
  // Plain 16-bit rows have no masks in the header and use five bits per channel.
  const std::array<std::uint32_t, 3> masks16 =
      layout.compression == 3 ? layout.masks : std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F};
  for (int row = 0; row < picture.height(); ++row) {
    // Without topDown the bottom row is stored first: at height 4, row 0 takes y = 3.
    int y = layout.topDown ? row : picture.height() - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < picture.width(); ++x) {
      Pixel32 colour = picture.pixel(x, y);
      switch (layout.bitCount) {
        case 1:
        case 4:
        case 8: {
          // The leftmost pixel takes the highest bits. At 4 bits, x = 0 is shifted by 4 and x = 1
          // by 0. The index must fit the depth, so a 1-bit picture may use just the first two
          // primaries, or it would spill into its neighbours.
          int bit = x * layout.bitCount;
          line[static_cast<std::size_t>(bit / 8)] |=
              static_cast<std::uint8_t>(primaryIndex(colour) << (8 - layout.bitCount - bit % 8));
          break;
        }
        case 16: {
          std::uint32_t value = packMasked(colour, masks16);
          line[static_cast<std::size_t>(x * 2)] = static_cast<std::uint8_t>(value);
          line[static_cast<std::size_t>(x * 2 + 1)] = static_cast<std::uint8_t>(value >> 8);
          break;
        }
        case 24:
          for (int c = 0; c < 3; ++c)
            line[static_cast<std::size_t>(x * 3 + c)] =
                static_cast<std::uint8_t>(colour >> (8 * c));
          break;
        default: {
          // A stray fourth byte in plain rows must not become alpha.
          std::uint32_t value = layout.compression == 3 ? packMasked(colour, layout.masks)
                                                        : (colour & 0xFFFFFF) | 0x7F000000u;
          for (int c = 0; c < 4; ++c)
            line[static_cast<std::size_t>(x * 4 + c)] = static_cast<std::uint8_t>(value >> (8 * c));
          break;
        }
      }
    }
    append(out, line);
  }
  return out;
}

namespace {

Bytes withFileHeader(const Bytes& header, const Bytes& palette, const Bytes& pixels) {
  Bytes out{'B', 'M'};
  // 14 is the file header itself. With a 40-byte header and eight 4-byte palette entries the
  // pixels start at 86.
  std::uint32_t offset = static_cast<std::uint32_t>(14 + header.size() + palette.size());
  putU32(out, static_cast<std::uint32_t>(offset + pixels.size()));
  putU32(out, 0);
  putU32(out, offset);
  append(out, header);
  append(out, palette);
  append(out, pixels);
  return out;
}

}  // namespace

Bytes bmpFile(const BmpLayout& layout, const Bitmap32& picture) {
  // Gives 2 entries at 1 bit and 8 at 4 or 8 bits, since there are no more primaries; the header
  // states that shorter count.
  int entries = layout.bitCount <= 8 ? std::min(1 << layout.bitCount, 8) : 0;
  // Core headers have no colour count: their palette always has 2^bits entries.
  if (layout.headerSize == 12 && layout.bitCount <= 8) entries = 1 << layout.bitCount;
  return withFileHeader(
      dibHeader(layout, picture.width(), picture.height(), layout.headerSize == 12 ? 0 : entries),
      dibPalette(layout, entries), dibPixels(layout, picture));
}

Bytes rleBmpFile(int bitCount, int width, int height, const std::vector<Pixel32>& palette,
                 const Bytes& rle) {
  BmpLayout layout{
      .bitCount = bitCount, .compression = bitCount == 8 ? 1u : 2u, .topDown = height < 0};
  // The sign of height travels in topDown, and dibHeader puts it back; passing the negative value
  // on would cancel it out.
  Bytes header =
      dibHeader(layout, width, height < 0 ? -height : height, static_cast<int>(palette.size()));
  Bytes paletteBytes;
  for (Pixel32 colour : palette) putU32(paletteBytes, colour & 0xFFFFFF);
  return withFileHeader(header, paletteBytes, rle);
}

Bytes iconFile(const std::vector<IconEntryData>& entries) {
  Bytes out;
  putU16(out, 0);
  putU16(out, 1);
  putU16(out, static_cast<std::uint32_t>(entries.size()));
  // Image data begins after the 6-byte directory header and 16 bytes per entry, at 38 for two
  // entries.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const auto& entry : entries) {
    out.push_back(static_cast<std::uint8_t>(entry.width));  // 256 wraps to 0 as it should
    out.push_back(static_cast<std::uint8_t>(entry.height));
    out.push_back(0);
    out.push_back(0);
    putU16(out, 1);
    putU16(out, static_cast<std::uint32_t>(entry.bitCount));
    putU32(out, static_cast<std::uint32_t>(entry.data.size()));
    putU32(out, offset);
    offset += static_cast<std::uint32_t>(entry.data.size());
  }
  // Must append in the same order as the loop above, which summed the sizes into offsets.
  for (const auto& entry : entries) append(out, entry.data);
  return out;
}

Bytes iconDib(const Bitmap32& picture, int bitCount, const std::vector<bool>& maskedOut) {
  BmpLayout layout{.bitCount = bitCount};
  // The stated height is doubled because colour rows and mask rows share one DIB: a 16 x 16 icon
  // says 16 x 32.
  Bytes out = dibHeader(layout, picture.width(), picture.height() * 2, 0);
  const std::size_t stride = static_cast<std::size_t>((picture.width() * bitCount + 31) / 32 * 4);
  for (int y = picture.height() - 1; y >= 0; --y) {
    Bytes line(stride, 0);
    for (int x = 0; x < picture.width(); ++x) {
      for (int c = 0; c < bitCount / 8; ++c) {
        line[static_cast<std::size_t>(x * bitCount / 8 + c)] =
            static_cast<std::uint8_t>(picture.pixel(x, y) >> (8 * c));
      }
    }
    append(out, line);
  }
  const std::size_t maskStride = static_cast<std::size_t>((picture.width() + 31) / 32 * 4);
  for (int y = picture.height() - 1; y >= 0; --y) {
    Bytes line(maskStride, 0);
    for (int x = 0; x < picture.width(); ++x) {
      // maskedOut is indexed row by row from the top and needs width * height values, although the
      // rows are written bottom up.
      if (maskedOut[static_cast<std::size_t>(y * picture.width() + x)]) {
        // The highest bit is the leftmost pixel: x = 9 sets 0x40 in byte 1.
        line[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    append(out, line);
  }
  return out;
}

}  // namespace glimmer::test
