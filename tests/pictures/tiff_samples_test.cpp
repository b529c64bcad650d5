// TIFF sample formats beyond 8-bit integers: 16-bit integers and 16-, 32- and 64-bit floats.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/pictures/picture_loader.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

struct TiffLayout {
  const char* name;
  int bits = 32;
  std::uint16_t sampleFormat = SAMPLEFORMAT_IEEEFP;
  std::uint16_t photometric = PHOTOMETRIC_RGB;
  std::uint16_t samples = 3;
  std::uint16_t extra = 0;  // EXTRASAMPLE_* of the last sample, when there is one more
  std::uint16_t planar = PLANARCONFIG_CONTIG;
  std::uint32_t tileSide = 0;  // 0: strips of 3 rows
  std::uint16_t compression = COMPRESSION_NONE;
};

void appendSample(std::vector<std::uint8_t>& out, double value, const TiffLayout& layout) {
  auto append = [&out](const auto& v) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&v);
    out.insert(out.end(), bytes, bytes + sizeof v);
  };
  if (layout.sampleFormat == SAMPLEFORMAT_UINT) {
    append(static_cast<std::uint16_t>(value * 65535 + 0.5));
  } else if (layout.bits == 16) {
    // Halves of the few values used here: 0, 0.25, 0.5, 1 and 2.
    const std::uint16_t half = value == 0      ? 0x0000
                               : value == 0.25 ? 0x3400
                               : value == 0.5  ? 0x3800
                               : value == 1    ? 0x3C00
                                               : 0x4000;
    append(half);
  } else if (layout.bits == 32) {
    append(static_cast<float>(value));
  } else {
    append(value);
  }
}

// A picture of width x height whose sample s of pixel (x, y) is sample(x, y, s).
std::vector<std::uint8_t> writeTiff(const TiffLayout& layout, int width, int height,
                                    const std::function<double(int, int, int)>& sample) {
  test::ScratchDir dir;
  const auto file = dir / "picture.tif";
  TIFF* tiff = TIFFOpen(file.string().c_str(), "w");
  EXPECT_NE(tiff, nullptr);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
  TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, layout.sampleFormat);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, layout.planar);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
  if (layout.extra != 0) TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &layout.extra);
  const int planes = layout.planar == PLANARCONFIG_SEPARATE ? layout.samples : 1;
  const int perPixel = planes == 1 ? layout.samples : 1;
  auto pieceBytes = [&](int left, int top, int columns, int rows, int plane) {
    std::vector<std::uint8_t> bytes;
    for (int y = top; y < top + rows; ++y) {
      for (int x = left; x < left + columns; ++x) {
        for (int s = 0; s < perPixel; ++s) {
          const bool inside = x < width && y < height;
          appendSample(bytes, inside ? sample(x, y, planes == 1 ? s : plane) : 0, layout);
        }
      }
    }
    return bytes;
  };
  if (layout.tileSide != 0) {
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, layout.tileSide);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, layout.tileSide);
    const int side = static_cast<int>(layout.tileSide);
    for (int plane = 0; plane < planes; ++plane) {
      for (int top = 0; top < height; top += side) {
        for (int left = 0; left < width; left += side) {
          auto bytes = pieceBytes(left, top, side, side, plane);
          TIFFWriteTile(tiff, bytes.data(), static_cast<std::uint32_t>(left),
                        static_cast<std::uint32_t>(top), 0, static_cast<std::uint16_t>(plane));
        }
      }
    }
  } else {
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 3u);
    for (int plane = 0; plane < planes; ++plane) {
      for (int y = 0; y < height; ++y) {
        auto bytes = pieceBytes(0, y, width, 1, plane);
        TIFFWriteScanline(tiff, bytes.data(), static_cast<std::uint32_t>(y),
                          static_cast<std::uint16_t>(plane));
      }
    }
  }
  TIFFClose(tiff);
  return test::readFileBytes(file);
}

// Red rising from left to right over 0, 0.25, 0.5 and 1; green 0.5, blue 1 and, where there is
// one, alpha 0.5; grey pictures take the red ramp.
double rampSample(int x, int, int s) {
  static constexpr double kRamp[] = {0, 0.25, 0.5, 1};
  switch (s) {
    case 0:
      return kRamp[x % 4];
    case 1:
      return 0.5;
    case 2:
      return 1;
    default:
      return 0.5;
  }
}

TEST(TiffSamples, FloatAndSixteenBitLayoutsDecodeToTheirValues) {
  const std::vector<TiffLayout> layouts{
      {.name = "64-bit float RGB", .bits = 64},
      {.name = "32-bit float RGB", .bits = 32},
      {.name = "16-bit float RGB", .bits = 16},
      {.name = "16-bit integer RGB", .bits = 16, .sampleFormat = SAMPLEFORMAT_UINT},
      {.name = "64-bit float RGB, planes", .bits = 64, .planar = PLANARCONFIG_SEPARATE},
      {.name = "32-bit float RGB, tiles", .bits = 32, .tileSide = 16},
      {.name = "32-bit float RGB, deflate", .bits = 32, .compression = COMPRESSION_ADOBE_DEFLATE},
      {.name = "64-bit float grey",
       .bits = 64,
       .photometric = PHOTOMETRIC_MINISBLACK,
       .samples = 1},
      {.name = "32-bit float RGBA", .bits = 32, .samples = 4, .extra = EXTRASAMPLE_UNASSALPHA},
  };
  for (const TiffLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const int width = 21, height = 19;
    PictureResult result =
        loadPicture(writeTiff(layout, width, height, rampSample), pictureFormatNamed("TIFF"));
    ASSERT_TRUE(result.ok()) << result.error();
    const Bitmap32& bitmap = result.value().bitmap;
    ASSERT_EQ(bitmap.width(), width);
    ASSERT_EQ(bitmap.height(), height);
    const bool grey = layout.photometric == PHOTOMETRIC_MINISBLACK;
    const int alpha = layout.extra != 0 ? 128 : 255;
    for (int y = 0; y < height; y += 6) {
      for (int x = 0; x < width; ++x) {
        const Pixel32 pixel = bitmap.pixel(x, y);
        const int red = static_cast<int>(std::lround(rampSample(x, y, 0) * 255));
        EXPECT_NEAR(static_cast<int>(pixel >> 24), alpha, 1) << x << "," << y;
        EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), red, 1) << x << "," << y;
        EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), grey ? red : 128, 1) << x << "," << y;
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), grey ? red : 255, 1) << x << "," << y;
      }
    }
  }
}

TEST(TiffSamples, FloatValuesOutsideTheUnitRangeAreClamped) {
  // Negative, above one and not a number.
  const TiffLayout layout{.name = "clamped", .bits = 32};
  PictureResult result = loadPicture(writeTiff(layout, 2, 2,
                                               [](int, int, int s) {
                                                 return s == 0 ? -3.0 : s == 1 ? 7.5 : std::nan("");
                                               }),
                                     pictureFormatNamed("TIFF"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().bitmap.pixel(1, 1), 0xFF00FF00u);
}

TEST(TiffSamples, AssociatedAlphaBecomesStraight) {
  // Colour 0.25 stored premultiplied by alpha 0.5 is colour 0.5 with straight alpha.
  const TiffLayout layout{
      .name = "associated", .bits = 64, .samples = 4, .extra = EXTRASAMPLE_ASSOCALPHA};
  PictureResult result =
      loadPicture(writeTiff(layout, 3, 3, [](int, int, int s) { return s == 3 ? 0.5 : 0.25; }),
                  pictureFormatNamed("TIFF"));
  ASSERT_TRUE(result.ok()) << result.error();
  const Pixel32 pixel = result.value().bitmap.pixel(2, 2);
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 1);
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 127, 2);
}

TEST(TiffSamples, UnsupportedFloatLayoutsFailCleanly) {
  const std::vector<TiffLayout> layouts{
      {.name = "24-bit float", .bits = 24},
      {.name = "float CMYK", .bits = 32, .photometric = PHOTOMETRIC_SEPARATED, .samples = 4},
  };
  for (const TiffLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    auto bytes = writeTiff(layout, 4, 4, [](int, int, int) { return 0.5; });
    PictureResult result = loadPicture(bytes, pictureFormatNamed("TIFF"));
    EXPECT_FALSE(result.ok());
  }
}

}  // namespace
}  // namespace glimmer
