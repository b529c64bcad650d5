/*
 * Reads the several forms of bitmap header into one DibHeader. The size in the first four bytes
 * selects the core or the info layout, the reader then moves to the end of the header, and
 * separate masks are read if they follow. The combination of bit count, compression and dimensions
 * is checked last, so callers receive only headers that passed.
 */
#include "core/pictures/dib_header.h"

#include <limits>
#include <string>

#include "core/pictures/picture_limits.h"

namespace glimmer {

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kOs2HeaderSize = 64;
constexpr std::uint32_t kLargestHeaderSize = 124;  // V5

bool isSupportedBitCount(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
         bitCount == 32;
}

// Width and height are unsigned 16-bit values here, so this form cannot express top-down rows, and
// topDown keeps its default.
void readCoreFields(ByteReader& reader, DibHeader& header) {
  header.width = reader.u16();
  header.height = reader.u16();
  reader.u16();  // planes
  header.bitCount = reader.u16();
  header.corePalette = true;
}

void readInfoFields(ByteReader& reader, std::uint32_t size, DibHeader& header) {
  std::int32_t width = reader.i32();
  std::int32_t height = reader.i32();
  // The smallest 32-bit value has no positive counterpart, so negating it below would overflow.
  if (height == std::numeric_limits<std::int32_t>::min())
    throw PictureError("bitmap height invalid");
  header.width = width;
  // The sign only carries the row order: -200 becomes height 200 with topDown set.
  header.topDown = height < 0;
  header.height = height < 0 ? -height : height;
  reader.u16();  // planes
  header.bitCount = reader.u16();
  // Short OS/2 headers simply stop early; the missing fields keep their zero defaults.
  std::uint32_t fields[6] = {};
  // 20 + i * 4 is where field i ends, counted from the header start. Size 16 therefore reads none,
  // size 24 the first two, and size 40 or more all six.
  for (std::uint32_t i = 0; i < 6 && 20 + i * 4 <= size; ++i) fields[i] = reader.u32();
  std::uint32_t compression = fields[0];
  header.colorsUsed = fields[4];
  // In the 64-byte OS/2 header these codes have other meanings than in Windows headers, where 3
  // stands for bit-field masks, so they must be refused before the switch.
  if (size == kOs2HeaderSize && (compression == 3 || compression == 4)) {
    throw PictureError("OS/2 Huffman and RLE24 bitmaps are not supported");
  }
  switch (compression) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
      header.compression = static_cast<DibCompression>(compression);
      break;
    default:
      throw PictureError("bitmap compression " + std::to_string(compression) + " not supported");
  }
  // The six fields end at byte 40, so three masks need 52 bytes and the alpha mask 56. The OS/2
  // header is long enough but holds other data there.
  if (size >= 52 && size != kOs2HeaderSize) {
    for (int i = 0; i < 3; ++i) header.masks[static_cast<std::size_t>(i)] = reader.u32();
    if (size >= 56) header.masks[3] = reader.u32();
  }
}

void readSeparateMasks(ByteReader& reader, DibHeader& header) {
  int count = header.compression == DibCompression::AlphaBitFields ? 4 : 3;
  for (int i = 0; i < count; ++i) header.masks[static_cast<std::size_t>(i)] = reader.u32();
}

void checkCombination(const DibHeader& header) {
  if (!isSupportedBitCount(header.bitCount)) {
    throw PictureError("bitmap bit count " + std::to_string(header.bitCount) + " not supported");
  }
  // Plain RGB goes with each supported bit count; the run-length and mask forms are tied to their
  // own.
  bool fits = true;
  switch (header.compression) {
    case DibCompression::Rgb:
      break;
    case DibCompression::Rle8:
      fits = header.bitCount == 8;
      break;
    case DibCompression::Rle4:
      fits = header.bitCount == 4;
      break;
    case DibCompression::BitFields:
    case DibCompression::AlphaBitFields:
      fits = header.bitCount == 16 || header.bitCount == 32;
      break;
  }
  if (!fits) throw PictureError("bitmap compression does not match its bit count");
  checkPictureSize(header.width, header.height);
}

}  // namespace

std::int64_t DibHeader::paletteEntries() const {
  if (colorsUsed != 0) return colorsUsed;
  // An absent count means a full palette: 256 entries at 8 bits, 16 at 4. Above 8 bits it means
  // none.
  return hasPalette() ? std::int64_t{1} << bitCount : 0;
}

DibHeader readDibHeader(ByteReader& reader) {
  std::size_t start = reader.offset();
  std::uint32_t size = reader.u32();
  DibHeader header;
  if (size == kCoreHeaderSize) {
    readCoreFields(reader, header);
  } else if (size >= 16 && size <= kLargestHeaderSize) {
    readInfoFields(reader, size, header);
  } else {
    throw PictureError("bitmap header size " + std::to_string(size) + " not supported");
  }
  // Skips header fields that were not read, such as the colour space data of a 124-byte header,
  // and throws if the announced size runs past the data.
  reader.seek(start + size);
  // Only the 40-byte header keeps its masks behind it; longer ones contain them and were handled
  // in readInfoFields.
  if (size == kInfoHeaderSize && (header.compression == DibCompression::BitFields ||
                                  header.compression == DibCompression::AlphaBitFields)) {
    readSeparateMasks(reader, header);
  }
  // Taken after the masks, because the palette starts here and decodeBmp measures the room before
  // the pixels from this offset.
  header.end = reader.offset();
  checkCombination(header);
  return header;
}

}  // namespace glimmer
