#include "core/pictures/tiff_data_bound.h"

#include <algorithm>

#include "core/pictures/picture_result.h"

namespace glimmer {

namespace {

// The most bytes one stored byte can decode to, per compression; 0 where no useful bound exists
// (fax codings spend about a bit on a blank row of any width; LZMA, Zstandard and the like reach
// ratios beyond any limit worth stating).
std::uint64_t maxExpansion(std::uint16_t compression) {
  switch (compression) {
    case COMPRESSION_NONE:
      return 1;
    case COMPRESSION_PACKBITS:
      return 64;  // two bytes repeat one byte 128 times
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
      return 1032;  // a length/distance pair of two bits or more makes 258 bytes at most
    case COMPRESSION_LZW:
      return 4096;  // a 12-bit code names a string of at most 4096 bytes
    case COMPRESSION_JPEG:
      // A sequential 8x8 block costs two bits at least and, subsampled, stands for up to 16
      // blocks of pixels of several samples each.
      return 65536;
    default:
      return 0;
  }
}

// The bytes of every strip or tile that really lie in the file.
std::uint64_t storedBytes(TIFF* tiff, std::uint64_t fileBytes) {
  const bool tiled = TIFFIsTiled(tiff) != 0;
  std::uint64_t* offsets = nullptr;
  std::uint64_t* counts = nullptr;
  if (TIFFGetField(tiff, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) == 0 ||
      TIFFGetField(tiff, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) == 0 ||
      offsets == nullptr || counts == nullptr) {
    return 0;
  }
  std::uint64_t total = 0;
  const std::uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  for (std::uint32_t i = 0; i < pieces; ++i) {
    if (offsets[i] < fileBytes) total += std::min(counts[i], fileBytes - offsets[i]);
  }
  return total;
}

}  // namespace

void checkTiffDataCanFillImage(TIFF* tiff, std::uint64_t fileBytes) {
  std::uint16_t compression = COMPRESSION_NONE, bits = 1, samples = 1;
  std::uint32_t width = 0, height = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  const std::uint64_t ratio = maxExpansion(compression);
  if (ratio == 0) return;
  // The caller has checked the size against the pixel limit (2^27), and bits times samples is
  // below 2^32, so this cannot overflow. The sample bits alone are a lower bound for every layout.
  const std::uint64_t neededBytes = std::uint64_t{width} * height * bits * samples / 8;
  if (neededBytes / ratio > storedBytes(tiff, fileBytes)) {
    throw PictureError("TIFF: image data too short for the picture's size");
  }
}

}  // namespace glimmer
