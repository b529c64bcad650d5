#include "core/pictures/bmp_decoder.h"

#include "core/pictures/byte_reader.h"
#include "core/pictures/dib_header.h"
#include "core/pictures/dib_pixels.h"

namespace glimmer {

namespace {

constexpr std::uint16_t kBitmapMagic = 0x4D42;  // "BM"

}  // namespace

LoadedPicture decodeBmp(std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  if (reader.u16() != kBitmapMagic) throw PictureError("not a bitmap file");
  reader.skip(8);  // file size and reserved words, which writers often get wrong
  std::uint32_t pixelOffset = reader.u32();
  DibHeader header = readDibHeader(reader);

  if (pixelOffset < header.end || pixelOffset > bytes.size()) {
    throw PictureError("bitmap pixel offset outside the file");
  }
  // The palette is whatever the header announces that fits before the pixels.
  std::int64_t room = static_cast<std::int64_t>(pixelOffset - header.end) /
                      static_cast<std::int64_t>(header.paletteEntrySize());
  std::int64_t entries = header.hasPalette() ? std::min(header.paletteEntries(), room) : 0;
  auto palette = readDibPalette(reader, header, entries);

  LoadedPicture picture;
  picture.bitmap = decodeDibPixels(header, palette, bytes.subspan(pixelOffset), DibAlpha::Opaque);
  picture.naturalWidth = header.width;
  picture.naturalHeight = header.height;
  return picture;
}

}  // namespace glimmer
