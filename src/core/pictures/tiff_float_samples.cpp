#include "core/pictures/tiff_float_samples.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/pictures/picture_result.h"

namespace glimmer {

namespace {

constexpr std::uint16_t kMaxSamplesPerPixel = 8;
// Tiles are read whole; real ones are a few hundred pixels on a side.
constexpr std::int64_t kMaxTilePixels = std::int64_t{1} << 24;

float halfToFloat(std::uint16_t half) {
  const std::uint32_t sign = std::uint32_t{half} >> 15;
  const std::uint32_t exponent = std::uint32_t{half} >> 10 & 0x1F;
  const std::uint32_t mantissa = half & 0x3FFu;
  float magnitude;
  if (exponent == 0) {
    magnitude = std::ldexp(static_cast<float>(mantissa), -24);
  } else if (exponent == 31) {
    magnitude = mantissa == 0 ? INFINITY : NAN;
  } else {
    magnitude = std::ldexp(static_cast<float>(mantissa | 0x400u), static_cast<int>(exponent) - 25);
  }
  return sign != 0 ? -magnitude : magnitude;
}

// libtiff hands the samples over in the machine's byte order.
double sampleAt(const std::uint8_t* samples, std::size_t index, int bits) {
  switch (bits) {
    case 16: {
      std::uint16_t half;
      std::memcpy(&half, samples + index * 2, 2);
      return halfToFloat(half);
    }
    case 32: {
      float value;
      std::memcpy(&value, samples + index * 4, 4);
      return value;
    }
    default: {
      double value;
      std::memcpy(&value, samples + index * 8, 8);
      return value;
    }
  }
}

std::uint32_t toByte(double value) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= 1) return 255;
  return static_cast<std::uint32_t>(std::lround(value * 255));
}

// Where each sample of a pixel goes in the bitmap.
struct SampleLayout {
  int bits = 0;
  std::uint16_t samplesPerPixel = 0;
  bool separatePlanes = false;
  bool grey = false;
  bool inverted = false;  // white is zero
  int alphaSample = -1;
  bool associatedAlpha = false;

  // Sample s of a pixel into the pixel's bytes.
  void place(int s, double value, Pixel32& pixel) const {
    if (s == alphaSample) {
      pixel = (pixel & 0x00FFFFFFu) | toByte(value) << 24;
      return;
    }
    const std::uint32_t byte = toByte(inverted ? 1 - value : value);
    if (grey && s == 0) {
      pixel = (pixel & 0xFF000000u) | byte << 16 | byte << 8 | byte;
    } else if (!grey && s < 3) {
      const int shift = 16 - 8 * s;  // red, green, blue
      pixel = (pixel & ~(0xFFu << shift)) | byte << shift;
    }
  }
};

SampleLayout layoutOf(TIFF* tiff) {
  SampleLayout layout;
  std::uint16_t bits = 0, samples = 1, planar = PLANARCONFIG_CONTIG, photometric = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  if (TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 0) photometric = 0xFFFF;
  if (bits != 16 && bits != 32 && bits != 64) {
    throw PictureError("TIFF: " + std::to_string(bits) + "-bit floating-point samples");
  }
  layout.bits = bits;
  layout.samplesPerPixel = samples;
  layout.separatePlanes = planar == PLANARCONFIG_SEPARATE;
  layout.grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
  layout.inverted = photometric == PHOTOMETRIC_MINISWHITE;
  const int colourSamples = layout.grey ? 1 : 3;
  if ((!layout.grey && photometric != PHOTOMETRIC_RGB) || samples < colourSamples ||
      samples > kMaxSamplesPerPixel) {
    throw PictureError("TIFF: floating-point samples in this colour layout are not supported");
  }
  std::uint16_t extraCount = 0;
  std::uint16_t* extraKinds = nullptr;
  if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) != 0 && extraCount > 0 &&
      samples > colourSamples &&
      (extraKinds[0] == EXTRASAMPLE_ASSOCALPHA || extraKinds[0] == EXTRASAMPLE_UNASSALPHA)) {
    layout.alphaSample = colourSamples;
    layout.associatedAlpha = extraKinds[0] == EXTRASAMPLE_ASSOCALPHA;
  }
  return layout;
}

// Places the samples of `count` pixels, `stride` samples apart, starting at sample `first`
// of each pixel (a whole pixel per step for interleaved data, one sample for a plane).
void placeRow(const SampleLayout& layout, const std::uint8_t* samples, int first, int count,
              Pixel32* target) {
  if (layout.separatePlanes) {
    for (int x = 0; x < count; ++x) {
      layout.place(first, sampleAt(samples, static_cast<std::size_t>(x), layout.bits), target[x]);
    }
    return;
  }
  for (int x = 0; x < count; ++x) {
    for (int s = 0; s < layout.samplesPerPixel; ++s) {
      const std::size_t index =
          static_cast<std::size_t>(x) * layout.samplesPerPixel + static_cast<std::size_t>(s);
      layout.place(s, sampleAt(samples, index, layout.bits), target[x]);
    }
  }
}

int planesOf(const SampleLayout& layout) {
  return layout.separatePlanes ? layout.samplesPerPixel : 1;
}

void readStrips(TIFF* tiff, const SampleLayout& layout, Bitmap32& bitmap) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize64(tiff)));
  const std::size_t needed = static_cast<std::size_t>(bitmap.width()) * layout.bits / 8 *
                             (layout.separatePlanes ? 1 : layout.samplesPerPixel);
  if (row.size() < needed) throw PictureError("TIFF: rows shorter than their samples");
  for (int plane = 0; plane < planesOf(layout); ++plane) {
    for (int y = 0; y < bitmap.height(); ++y) {
      if (TIFFReadScanline(tiff, row.data(), static_cast<std::uint32_t>(y),
                           static_cast<std::uint16_t>(plane)) < 0) {
        throw PictureError("TIFF: cannot read row " + std::to_string(y));
      }
      placeRow(layout, row.data(), plane, bitmap.width(), bitmap.row(y));
    }
  }
}

void readTiles(TIFF* tiff, const SampleLayout& layout, Bitmap32& bitmap) {
  std::uint32_t tileWidth = 0, tileHeight = 0;
  TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
  TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
  if (tileWidth == 0 || tileHeight == 0 || std::int64_t{tileWidth} * tileHeight > kMaxTilePixels) {
    throw PictureError("TIFF: tile size invalid");
  }
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(TIFFTileSize64(tiff)));
  const std::size_t rowBytes = std::size_t{tileWidth} * layout.bits / 8 *
                               (layout.separatePlanes ? 1 : layout.samplesPerPixel);
  if (tile.size() < rowBytes * tileHeight) throw PictureError("TIFF: tiles shorter than declared");
  for (int plane = 0; plane < planesOf(layout); ++plane) {
    for (std::uint32_t top = 0; top < static_cast<std::uint32_t>(bitmap.height());
         top += tileHeight) {
      for (std::uint32_t left = 0; left < static_cast<std::uint32_t>(bitmap.width());
           left += tileWidth) {
        if (TIFFReadTile(tiff, tile.data(), left, top, 0, static_cast<std::uint16_t>(plane)) < 0) {
          throw PictureError("TIFF: cannot read a tile");
        }
        const int columns = static_cast<int>(
            std::min<std::uint32_t>(tileWidth, static_cast<std::uint32_t>(bitmap.width()) - left));
        const int rows = static_cast<int>(
            std::min<std::uint32_t>(tileHeight, static_cast<std::uint32_t>(bitmap.height()) - top));
        for (int y = 0; y < rows; ++y) {
          placeRow(layout, tile.data() + rowBytes * static_cast<std::size_t>(y), plane, columns,
                   bitmap.row(static_cast<int>(top) + y) + left);
        }
      }
    }
  }
}

// Associated alpha has the colour multiplied in already; the bitmaps keep it straight.
void unmultiply(Bitmap32& bitmap) {
  for (Pixel32& pixel : bitmap.pixels()) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    auto channel = [&](int shift) {
      const std::uint32_t c = pixel >> shift & 0xFF;
      return std::min(255u, (c * 255u + alpha / 2) / alpha) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

bool hasTiffFloatSamples(TIFF* tiff) {
  std::uint16_t format = SAMPLEFORMAT_UINT;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
  return format == SAMPLEFORMAT_IEEEFP;
}

Bitmap32 readTiffFloatSamples(TIFF* tiff, int width, int height) {
  const SampleLayout layout = layoutOf(tiff);
  Bitmap32 bitmap(width, height);
  std::ranges::fill(bitmap.pixels(), 0xFF000000u);
  if (TIFFIsTiled(tiff)) {
    readTiles(tiff, layout, bitmap);
  } else {
    readStrips(tiff, layout, bitmap);
  }
  if (layout.associatedAlpha) unmultiply(bitmap);
  return bitmap;
}

}  // namespace glimmer
