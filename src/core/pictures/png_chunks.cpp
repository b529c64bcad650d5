#include "core/pictures/png_chunks.h"

#include <algorithm>
#include <cstring>

#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kChunkFrameBytes = 12;  // length, type and CRC around the data

// Deflate cannot expand one compressed byte into more than 1032 bytes: a length/distance pair
// takes at least two bits and produces at most 258 bytes.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool isChunk(const std::uint8_t* chunk, const char* type) {
  return std::memcmp(chunk + 4, type, 4) == 0;
}

struct ImageHeader {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  unsigned bitsPerPixel = 0;
};

unsigned channelsOf(unsigned colorType) {
  switch (colorType) {
    case 0:  // grey
    case 3:  // palette
      return 1;
    case 4:  // grey and alpha
      return 2;
    case 2:  // RGB
      return 3;
    case 6:  // RGBA
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void checkPngDataCanFillImage(std::span<const std::uint8_t> bytes) {
  std::size_t offset = kSignatureBytes;
  ImageHeader header;
  std::uint64_t compressedBytes = 0;
  while (offset <= bytes.size() && bytes.size() - offset >= kChunkFrameBytes) {
    const std::uint8_t* chunk = bytes.data() + offset;
    const std::uint64_t length = bigEndian32(chunk);
    const std::uint64_t present = std::min<std::uint64_t>(length, bytes.size() - offset - 8);
    if (offset == kSignatureBytes) {
      if (!isChunk(chunk, "IHDR") || present < 13) return;  // the decoder names this fault
      header.width = bigEndian32(chunk + 8);
      header.height = bigEndian32(chunk + 12);
      header.bitsPerPixel = channelsOf(chunk[17]) * chunk[16];
    } else if (isChunk(chunk, "IDAT")) {
      compressedBytes += present;
    } else if (isChunk(chunk, "IEND")) {
      break;
    }
    // libpng reads every chunk up to the end chunk, and reserves some (eXIf) at their stated
    // length before reading them: a chunk that runs past the file cannot decode and must not make
    // it reserve up to 2 GiB.
    if (length > bytes.size() - offset - kChunkFrameBytes) {
      throw PictureError("PNG: a chunk runs past the end of the file");
    }
    offset += kChunkFrameBytes + length;
  }
  // Sizes beyond the pixel limit are refused by the decoder with a better message.
  if (header.width * header.height > static_cast<std::uint64_t>(kMaxDecodedPixels)) return;
  // Interlaced pictures store the same pixels in seven passes, so the pixel bits alone (without
  // filter bytes) are a lower bound for every layout.
  const std::uint64_t pixelBytes = header.width * header.height * header.bitsPerPixel / 8;
  if (pixelBytes > (compressedBytes + 1) * kMaxDeflateRatio) {
    throw PictureError("PNG: image data too short for the picture's size");
  }
}

}  // namespace glimmer
