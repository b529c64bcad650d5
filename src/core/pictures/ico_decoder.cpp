#include "core/pictures/ico_decoder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/pictures/byte_reader.h"
#include "core/pictures/dib_header.h"
#include "core/pictures/dib_pixels.h"
#include "core/pictures/png_decoder.h"

namespace glimmer {

namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;

struct IconEntry {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  std::uint32_t size = 0;
  std::uint32_t offset = 0;

  // Directory sizes of 0 mean 256.
  std::int64_t area() const { return std::int64_t{width} * height; }
};

IconEntry readEntry(ByteReader& reader) {
  IconEntry entry;
  entry.width = reader.u8();
  entry.height = reader.u8();
  if (entry.width == 0) entry.width = 256;
  if (entry.height == 0) entry.height = 256;
  reader.skip(2);  // colour count, reserved
  reader.u16();    // planes (hot spot x for cursors)
  entry.bitCount = reader.u16();
  entry.size = reader.u32();
  entry.offset = reader.u32();
  return entry;
}

const IconEntry& bestEntry(const std::vector<IconEntry>& entries) {
  return *std::ranges::max_element(entries, {}, [](const IconEntry& entry) {
    return std::make_tuple(entry.area(), entry.bitCount);
  });
}

bool anyAlpha(const Bitmap32& bitmap) {
  return std::ranges::any_of(bitmap.pixels(), [](Pixel32 pixel) { return (pixel >> 24) != 0; });
}

// Bits set in the AND mask mark transparent pixels; rows are bottom-up, 1 bit per pixel.
void applyAndMask(Bitmap32& bitmap, std::span<const std::uint8_t> mask) {
  const std::int64_t stride = (std::int64_t{bitmap.width()} + 31) / 32 * 4;
  if (static_cast<std::int64_t>(mask.size()) < stride * bitmap.height()) {
    throw PictureError("icon mask ends early");
  }
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::uint8_t* source = mask.data() + stride * (bitmap.height() - 1 - y);
    Pixel32* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      bool transparent = (source[x / 8] >> (7 - x % 8) & 1) != 0;
      row[x] = transparent ? 0 : row[x] | 0xFF000000u;
    }
  }
}

LoadedPicture decodeDibEntry(std::span<const std::uint8_t> data) {
  ByteReader reader(data);
  DibHeader header = readDibHeader(reader);
  if (header.topDown || header.height % 2 != 0) throw PictureError("icon bitmap height invalid");
  if (header.compression == DibCompression::Rle4 || header.compression == DibCompression::Rle8) {
    throw PictureError("compressed icon bitmaps are not supported");
  }
  header.height /= 2;  // the stored height counts the colour rows and the mask rows

  std::int64_t entries = header.hasPalette() ? header.paletteEntries() : header.colorsUsed;
  if (entries > 256) throw PictureError("icon palette too large");
  auto palette = readDibPalette(reader, header, entries);
  if (!header.hasPalette()) palette.clear();

  auto pixels = data.subspan(reader.offset());
  LoadedPicture picture;
  picture.bitmap = decodeDibPixels(header, palette, pixels, DibAlpha::Keep);
  picture.naturalWidth = header.width;
  picture.naturalHeight = header.height;

  auto colourBytes = static_cast<std::size_t>(header.rowStride() * header.height);
  auto mask =
      pixels.size() > colourBytes ? pixels.subspan(colourBytes) : std::span<const std::uint8_t>{};
  if (header.bitCount == 32 && anyAlpha(picture.bitmap)) {
    return picture;  // the alpha channel wins over the mask
  }
  applyAndMask(picture.bitmap, mask);
  return picture;
}

}  // namespace

LoadedPicture decodeIco(std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  std::uint16_t reserved = reader.u16();
  std::uint16_t type = reader.u16();
  std::uint16_t count = reader.u16();
  if (reserved != 0 || (type != kIconType && type != kCursorType))
    throw PictureError("not an icon file");
  if (count == 0) throw PictureError("icon file has no entries");

  std::vector<IconEntry> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) entries.push_back(readEntry(reader));
  const IconEntry& entry = bestEntry(entries);
  if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset) {
    throw PictureError("icon entry lies outside the file");
  }
  auto data = bytes.subspan(entry.offset, entry.size);
  return hasPngSignature(data) ? decodePng(data) : decodeDibEntry(data);
}

}  // namespace glimmer
