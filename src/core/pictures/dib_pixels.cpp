#include "core/pictures/dib_pixels.h"

#include <algorithm>
#include <bit>

#include "core/pictures/picture_limits.h"

namespace glimmer {

namespace {

constexpr Pixel32 kOpaqueBlack = 0xFF000000u;
constexpr Pixel32 kOpaque = 0xFF000000u;

// A run paints at most 255 pixels with two bytes. Escapes that end a row or move skip pixels for
// free, so beyond a screen's worth of pixels the area must be painted by runs.
constexpr std::int64_t kRlePixelsPerByte = 128;

// One colour channel stored under a bit mask, widened to 8 bits.
class MaskedChannel {
 public:
  explicit MaskedChannel(std::uint32_t mask)
      : shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        max_(mask == 0 ? 0 : mask >> shift_),
        mask_(mask) {}

  std::uint32_t extract(std::uint32_t value) const {
    if (max_ == 0) return 0;
    std::uint64_t raw = (value & mask_) >> shift_;
    if (max_ == 255) return static_cast<std::uint32_t>(raw);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(255, (raw * 255 + max_ / 2) / max_));
  }
  bool present() const { return max_ != 0; }

 private:
  int shift_;
  std::uint32_t max_;
  std::uint32_t mask_;
};

struct ChannelMasks {
  MaskedChannel red, green, blue, alpha;

  Pixel32 convert(std::uint32_t value, DibAlpha alphaUse) const {
    std::uint32_t a = alphaUse == DibAlpha::Keep && alpha.present() ? alpha.extract(value) : 255;
    return a << 24 | red.extract(value) << 16 | green.extract(value) << 8 | blue.extract(value);
  }
};

ChannelMasks masksFor(const DibHeader& header, DibAlpha alpha) {
  bool explicitMasks = header.compression == DibCompression::BitFields ||
                       header.compression == DibCompression::AlphaBitFields;
  if (explicitMasks) {
    return {MaskedChannel(header.masks[0]), MaskedChannel(header.masks[1]),
            MaskedChannel(header.masks[2]), MaskedChannel(header.masks[3])};
  }
  if (header.bitCount == 16) {
    return {MaskedChannel(0x7C00), MaskedChannel(0x03E0), MaskedChannel(0x001F), MaskedChannel(0)};
  }
  // Plain 32-bit rows are B, G, R and a fourth byte that only icons use as alpha.
  return {MaskedChannel(0xFF0000), MaskedChannel(0xFF00), MaskedChannel(0xFF),
          MaskedChannel(alpha == DibAlpha::Keep ? 0xFF000000u : 0)};
}

Pixel32 paletteColor(std::span<const Pixel32> palette, unsigned index) {
  return index < palette.size() ? palette[index] : kOpaqueBlack;
}

class PixelRows {
 public:
  PixelRows(Bitmap32& bitmap, bool topDown) : bitmap_(bitmap), topDown_(topDown) {}
  // Rows are numbered in storage order: bottom-up files store the lowest row first.
  Pixel32* row(int storageRow) {
    return bitmap_.row(topDown_ ? storageRow : bitmap_.height() - 1 - storageRow);
  }

 private:
  Bitmap32& bitmap_;
  bool topDown_;
};

void decodeRow(const DibHeader& header, std::span<const Pixel32> palette, const ChannelMasks& masks,
               DibAlpha alpha, const std::uint8_t* source, Pixel32* target) {
  const int width = header.width;
  switch (header.bitCount) {
    case 1:
    case 4:
    case 8: {
      const int bits = header.bitCount;
      const unsigned valueMask = (1u << bits) - 1;
      for (int x = 0; x < width; ++x) {
        std::int64_t bitOffset = std::int64_t{x} * bits;
        unsigned byte = source[bitOffset / 8];
        unsigned index = byte >> (8 - bits - bitOffset % 8) & valueMask;
        target[x] = paletteColor(palette, index);
      }
      break;
    }
    case 16:
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = source + x * 2;
        target[x] = masks.convert(static_cast<std::uint32_t>(p[0] | p[1] << 8), alpha);
      }
      break;
    case 24:
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = source + x * 3;
        target[x] = kOpaque | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
      }
      break;
    default:  // 32
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = source + x * 4;
        std::uint32_t value = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
        target[x] = masks.convert(value, alpha);
      }
      break;
  }
}

Bitmap32 decodeUncompressed(const DibHeader& header, std::span<const Pixel32> palette,
                            std::span<const std::uint8_t> pixels, DibAlpha alpha) {
  const std::int64_t stride = header.rowStride();
  const std::int64_t rowBytes = (std::int64_t{header.width} * header.bitCount + 7) / 8;
  // The last row's padding is often left out; everything else must be there.
  if (static_cast<std::int64_t>(pixels.size()) < stride * (header.height - 1) + rowBytes) {
    throw PictureError("bitmap pixel data ends early");
  }
  Bitmap32 bitmap(header.width, header.height);
  PixelRows rows(bitmap, header.topDown);
  ChannelMasks masks = masksFor(header, alpha);
  for (int y = 0; y < header.height; ++y) {
    decodeRow(header, palette, masks, alpha, pixels.data() + stride * y, rows.row(y));
  }
  return bitmap;
}

// Run-length data: pairs of (count, colour) and escapes (0,0) end of line, (0,1) end of bitmap,
// (0,2,dx,dy) move, (0,n) n literal indices padded to a 16-bit boundary. Pixels it never names
// stay opaque black. Without a bitmap the walk only checks that the data is complete, touching
// no pixel, so that a short stream is refused before the picture's memory is reserved: moves and
// line ends skip pixels for a few bytes, so the byte count alone bounds nothing.
class RleDecoder {
 public:
  RleDecoder(const DibHeader& header, std::span<const Pixel32> palette, Bitmap32* bitmap)
      : header_(header), palette_(palette), bitmap_(bitmap), fourBit_(header.bitCount == 4) {}

  void run(std::span<const std::uint8_t> data) {
    ByteReader reader(data);
    while (row_ < header_.height) {
      std::uint8_t count = reader.u8();
      std::uint8_t value = reader.u8();
      if (count > 0) {
        putRun(count, value);
        continue;
      }
      switch (value) {
        case 0:
          x_ = 0;
          ++row_;
          break;
        case 1:
          return;
        case 2: {
          int dx = reader.u8();
          int dy = reader.u8();
          x_ = std::min(x_ + dx, header_.width);
          row_ += dy;
          break;
        }
        default:
          putLiteral(reader, value);
          break;
      }
    }
  }

 private:
  // The pixels of the current row that are left from x on, at most `count`.
  int room(int count) const { return std::min(count, header_.width - x_); }

  Pixel32* currentRow() {
    const int y = header_.topDown ? row_ : bitmap_->height() - 1 - row_;
    return bitmap_->row(y);
  }

  void putRun(int count, std::uint8_t value) {
    const int n = room(count);
    if (bitmap_ != nullptr) {
      Pixel32* row = currentRow();
      for (int i = 0; i < n; ++i) {
        row[x_ + i] =
            paletteColor(palette_, fourBit_ ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      }
    }
    x_ += n;
  }

  void putLiteral(ByteReader& reader, int count) {
    std::size_t byteCount =
        fourBit_ ? static_cast<std::size_t>(count + 1) / 2 : static_cast<std::size_t>(count);
    auto bytes = reader.take(byteCount);
    const int n = room(count);
    if (bitmap_ != nullptr) {
      Pixel32* row = currentRow();
      for (int i = 0; i < n; ++i) {
        std::uint8_t byte =
            bytes[fourBit_ ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i)];
        row[x_ + i] =
            paletteColor(palette_, fourBit_ ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
      }
    }
    x_ += n;
    if (byteCount % 2 != 0) reader.skip(1);
  }

  const DibHeader& header_;
  std::span<const Pixel32> palette_;
  Bitmap32* bitmap_;
  bool fourBit_;
  int x_ = 0;
  int row_ = 0;
};

}  // namespace

std::vector<Pixel32> readDibPalette(ByteReader& reader, const DibHeader& header,
                                    std::int64_t entries) {
  std::vector<Pixel32> palette;
  entries = std::min<std::int64_t>(entries, 256);
  palette.reserve(static_cast<std::size_t>(std::max<std::int64_t>(entries, 0)));
  for (std::int64_t i = 0; i < entries; ++i) {
    auto entry = reader.take(header.paletteEntrySize());
    palette.push_back(kOpaque | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 |
                      entry[0]);
  }
  return palette;
}

Bitmap32 decodeDibPixels(const DibHeader& header, std::span<const Pixel32> palette,
                         std::span<const std::uint8_t> pixels, DibAlpha alpha) {
  if (header.compression != DibCompression::Rle4 && header.compression != DibCompression::Rle8) {
    return decodeUncompressed(header, palette, pixels, alpha);
  }
  checkPixelsBackedByData(std::int64_t{header.width} * header.height, pixels.size(),
                          kRlePixelsPerByte, kPixelsWithoutData, "run-length bitmap");
  RleDecoder(header, palette, nullptr).run(pixels);
  Bitmap32 bitmap(header.width, header.height);
  std::ranges::fill(bitmap.pixels(), kOpaqueBlack);
  RleDecoder(header, palette, &bitmap).run(pixels);
  return bitmap;
}

}  // namespace glimmer
