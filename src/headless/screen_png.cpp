#include "headless/screen_png.h"

#include <libdeflate.h>

#include <array>

#include "core/pictures/picture_result.h"

namespace glimmer {
namespace {

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t FilterUp = 2;
constexpr int BytesPerPixel = 3;

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

// A chunk whose data already follows its length and type fields at `start`: the length and the
// checksum over type and data are filled in.
void closeChunk(std::vector<std::uint8_t>& png, std::size_t start) {
  const std::size_t length = png.size() - start - 8;
  putBigEndian(png.data() + start, static_cast<std::uint32_t>(length));
  const auto crc = libdeflate_crc32(0, png.data() + start + 4, length + 4);
  png.resize(png.size() + 4);
  putBigEndian(png.data() + png.size() - 4, static_cast<std::uint32_t>(crc));
}

std::size_t openChunk(std::vector<std::uint8_t>& png, const char (&type)[5]) {
  const std::size_t start = png.size();
  png.resize(start + 4);
  png.insert(png.end(), type, type + 4);
  return start;
}

void appendHeader(std::vector<std::uint8_t>& png, const Bitmap32& screen) {
  const std::size_t start = openChunk(png, "IHDR");
  png.resize(png.size() + 8);
  putBigEndian(png.data() + png.size() - 8, static_cast<std::uint32_t>(screen.width()));
  putBigEndian(png.data() + png.size() - 4, static_cast<std::uint32_t>(screen.height()));
  // 8 bits per channel, RGB, deflate, adaptive filtering, no interlace.
  png.insert(png.end(), {8, 2, 0, 0, 0});
  closeChunk(png, start);
}

}  // namespace

void ScreenPngEncoder::CompressorDeleter::operator()(libdeflate_compressor* compressor) const {
  libdeflate_free_compressor(compressor);
}

ScreenPngEncoder::ScreenPngEncoder() : compressor_(libdeflate_alloc_compressor(1)) {
  if (!compressor_) throw PictureError("PNG: cannot start the encoder");
}

ScreenPngEncoder::~ScreenPngEncoder() = default;

// The pixels are B, G, R, A in memory: each row becomes its filter byte and R, G, B triples, each
// byte less the same byte of the row above (screens change little from one row to the next).
void ScreenPngEncoder::filterRows(const Bitmap32& screen) {
  const auto width = static_cast<std::size_t>(screen.width());
  const std::size_t stride = 1 + width * BytesPerPixel;
  rows_.resize(stride * static_cast<std::size_t>(screen.height()));
  const auto pixels = screen.pixels();
  for (int y = 0; y < screen.height(); ++y) {
    const std::uint32_t* in = pixels.data() + static_cast<std::size_t>(y) * width;
    const std::uint32_t* above = y > 0 ? in - width : nullptr;
    std::uint8_t* out = rows_.data() + static_cast<std::size_t>(y) * stride;
    *out++ = FilterUp;
    for (std::size_t x = 0; x < width; ++x, out += BytesPerPixel) {
      const std::uint32_t pixel = in[x];
      const std::uint32_t up = above != nullptr ? above[x] : 0;
      out[0] = static_cast<std::uint8_t>((pixel >> 16) - (up >> 16));
      out[1] = static_cast<std::uint8_t>((pixel >> 8) - (up >> 8));
      out[2] = static_cast<std::uint8_t>(pixel - up);
    }
  }
}

// One data chunk: a reader takes its data as a stream, and a screen's compressed size stays far
// below the chunk length limit.
void ScreenPngEncoder::appendIdat() {
  const std::size_t start = openChunk(png_, "IDAT");
  const std::size_t dataStart = png_.size();
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor_.get(), rows_.size());
  png_.resize(dataStart + bound);
  const std::size_t length = libdeflate_zlib_compress(compressor_.get(), rows_.data(), rows_.size(),
                                                      png_.data() + dataStart, bound);
  if (length == 0) throw PictureError("PNG: the screen could not be encoded");
  png_.resize(dataStart + length);
  closeChunk(png_, start);
}

std::span<const std::uint8_t> ScreenPngEncoder::encode(const Bitmap32& screen) {
  if (screen.width() <= 0 || screen.height() <= 0)
    throw PictureError("PNG: a screen needs at least one pixel");
  filterRows(screen);
  png_.assign(PngSignature.begin(), PngSignature.end());
  appendHeader(png_, screen);
  appendIdat();
  closeChunk(png_, openChunk(png_, "IEND"));
  return png_;
}

std::vector<std::uint8_t> encodeScreenPng(const Bitmap32& screen) {
  ScreenPngEncoder encoder;
  const auto png = encoder.encode(screen);
  return {png.begin(), png.end()};
}

}  // namespace glimmer
