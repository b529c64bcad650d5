/*
 * Writes a bitmap as an uncompressed 24-bit BMP in memory: a 14-byte file header, a 40-byte info
 * header, then the rows padded to four bytes. The sizes are computed first because the headers,
 * which come before the pixels, have to state them.
 */
#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {

namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, which with putU16 gives little-endian order.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Bitmap32& bitmap) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  // Rounds the row up to a multiple of four: width 5 needs 15 bytes and takes 16. The 64-bit
  // arithmetic lets the check below see sizes that 32 bits would wrap.
  const std::uint64_t stride = (static_cast<std::uint64_t>(bitmap.width()) * 3 + 3) / 4 * 4;
  const std::uint64_t dataSize = stride * static_cast<std::uint64_t>(bitmap.height());
  if (dataSize + kHeadersSize > 0xFFFFFFFFu) throw PictureError("bitmap too large to save");

  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + dataSize);
  out.push_back('B');
  out.push_back('M');
  putU32(out, static_cast<std::uint32_t>(kHeadersSize + dataSize));
  putU32(out, 0);
  putU32(out, kHeadersSize);
  putU32(out, 40);
  putU32(out, static_cast<std::uint32_t>(bitmap.width()));
  putU32(out, static_cast<std::uint32_t>(bitmap.height()));
  putU16(out, 1);
  putU16(out, 24);
  // The last six info header fields; all but the second, the pixel data size, are zero, including
  // the compression code for plain RGB.
  for (int i = 0; i < 6; ++i) putU32(out, i == 1 ? static_cast<std::uint32_t>(dataSize) : 0);
  // A positive height in the header means the bottom row is stored first.
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    const Pixel32* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      // BMP stores blue, green, red, which is the pixel's byte order from the lowest up; the top
      // byte is dropped.
      out.push_back(static_cast<std::uint8_t>(row[x]));
      out.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      out.push_back(static_cast<std::uint8_t>(row[x] >> 16));
    }
    while ((out.size() - kHeadersSize) % 4 != 0) out.push_back(0);
  }
  return out;
}

}  // namespace glimmer
