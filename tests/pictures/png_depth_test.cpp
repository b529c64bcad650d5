// 16-bit and interlaced PNGs, checked against the public PngSuite images and hand-made files.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <string>
#include <vector>

#include "core/pictures/picture_loader.h"
#include "pictures/picture_fixtures.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::Bytes;

const std::filesystem::path kSuite =
    std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "pictures" / "pngsuite";

// The file without its gAMA chunk. The plain suite images are tagged as linear light, their
// interlaced twins are untagged; without the tag both hold the same sRGB samples.
Bytes withoutGamma(const Bytes& png) {
  Bytes out(png.begin(), png.begin() + 8);
  for (std::size_t offset = 8; offset + 12 <= png.size();) {
    const std::size_t length = std::size_t{png[offset]} << 24 | std::size_t{png[offset + 1]} << 16 |
                               std::size_t{png[offset + 2]} << 8 | png[offset + 3];
    const auto chunk = png.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end =
        chunk + static_cast<std::ptrdiff_t>(std::min(png.size() - offset, 12 + length));
    if (!std::equal(chunk + 4, chunk + 8, "gAMA")) out.insert(out.end(), chunk, end);
    offset += 12 + length;
  }
  return out;
}

Bitmap32 loadSuitePicture(const std::string& name) {
  PictureResult result =
      loadPicture(withoutGamma(test::readFileBytes(kSuite / name)), pictureFormatNamed("PNG"));
  EXPECT_TRUE(result.ok()) << name << ": " << (result.ok() ? "" : result.error());
  return result.ok() ? result.value().bitmap : Bitmap32{};
}

// The largest difference of any channel of any pixel.
int largestDifference(const Bitmap32& a, const Bitmap32& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      for (int shift : {0, 8, 16, 24}) {
        int da = static_cast<int>(a.pixel(x, y) >> shift & 0xFF);
        int db = static_cast<int>(b.pixel(x, y) >> shift & 0xFF);
        largest = std::max(largest, std::abs(da - db));
      }
    }
  }
  return largest;
}

TEST(PngDepth, InterlacedSuiteImagesMatchTheirPlainTwins) {
  for (const char* name : {"basn0g08", "basn0g16", "basn2c08", "basn2c16", "basn3p08", "basn4a08",
                           "basn4a16", "basn6a08", "basn6a16", "ftbbn2c16", "ftbwn0g16"}) {
    SCOPED_TRACE(name);
    Bitmap32 plain = loadSuitePicture(std::string(name) + ".png");
    Bitmap32 interlaced = loadSuitePicture("i" + std::string(name) + ".png");
    ASSERT_EQ(plain.width(), 32);
    ASSERT_EQ(interlaced.width(), 32);
    ASSERT_EQ(interlaced.height(), 32);
    EXPECT_EQ(largestDifference(plain, interlaced), 0);
  }
}

// The samples of a 16-bit suite image as libpng stores them, reduced to 8 bits by rounding:
// untagged samples are sRGB values already and must reach the screen unchanged.
struct RawImage {
  png_uint_32 width = 0, height = 0;
  int channels = 0;
  std::vector<std::vector<std::uint16_t>> rows;
};

RawImage readRaw16(const std::filesystem::path& file) {
  RawImage raw;
  FILE* stream = std::fopen(file.string().c_str(), "rb");
  EXPECT_NE(stream, nullptr);
  if (stream == nullptr) return raw;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, stream);
  png_read_png(png, info, PNG_TRANSFORM_EXPAND, nullptr);
  raw.width = png_get_image_width(png, info);
  raw.height = png_get_image_height(png, info);
  raw.channels = png_get_channels(png, info);
  EXPECT_EQ(png_get_bit_depth(png, info), 16);
  png_bytepp rows = png_get_rows(png, info);
  for (png_uint_32 y = 0; y < raw.height; ++y) {
    std::vector<std::uint16_t> row(raw.width * static_cast<png_uint_32>(raw.channels));
    for (std::size_t i = 0; i < row.size(); ++i) {
      row[i] = static_cast<std::uint16_t>(rows[y][2 * i] << 8 | rows[y][2 * i + 1]);
    }
    raw.rows.push_back(std::move(row));
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(stream);
  return raw;
}

unsigned toEightBits(std::uint16_t sample) {
  return static_cast<unsigned>(std::lround(sample * 255.0 / 65535.0));
}

// (red, green, blue, alpha) of the raw samples, grey repeated and missing alpha opaque.
std::array<unsigned, 4> rawChannels(const RawImage& raw, png_uint_32 x, png_uint_32 y) {
  const std::uint16_t* p = raw.rows[y].data() + x * static_cast<png_uint_32>(raw.channels);
  switch (raw.channels) {
    case 1:
      return {toEightBits(p[0]), toEightBits(p[0]), toEightBits(p[0]), 255};
    case 2:
      return {toEightBits(p[0]), toEightBits(p[0]), toEightBits(p[0]), toEightBits(p[1])};
    case 3:
      return {toEightBits(p[0]), toEightBits(p[1]), toEightBits(p[2]), 255};
    default:
      return {toEightBits(p[0]), toEightBits(p[1]), toEightBits(p[2]), toEightBits(p[3])};
  }
}

TEST(PngDepth, SixteenBitSuiteImagesKeepTheirSamples) {
  for (const char* name : {"basn0g16.png", "basn2c16.png", "basn4a16.png", "basn6a16.png",
                           "ibasn2c16.png", "ibasn6a16.png"}) {
    SCOPED_TRACE(name);
    const RawImage raw = readRaw16(kSuite / name);
    const Bitmap32 decoded = loadSuitePicture(name);
    ASSERT_EQ(decoded.width(), static_cast<int>(raw.width));
    int worst = 0;
    for (png_uint_32 y = 0; y < raw.height; ++y) {
      for (png_uint_32 x = 0; x < raw.width; ++x) {
        const auto [r, g, b, a] = rawChannels(raw, x, y);
        const Pixel32 pixel = decoded.pixel(static_cast<int>(x), static_cast<int>(y));
        const unsigned alpha = pixel >> 24;
        EXPECT_EQ(alpha, a);
        if (a == 0) continue;  // colour under full transparency is not kept
        for (auto [want, shift] : {std::pair{r, 16}, std::pair{g, 8}, std::pair{b, 0}}) {
          worst = std::max(
              worst, std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(want)));
        }
      }
    }
    EXPECT_LE(worst, 1);
  }
}

TEST(PngDepth, SixteenBitTransparentColourBecomesTransparent) {
  // ftbbn2c16 marks one 16-bit colour transparent: the corners of its pattern.
  const Bitmap32 picture = loadSuitePicture("ftbbn2c16.png");
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(picture.pixel(16, 16) >> 24, 255u);
}

// A PNG of the given samples (16 bits each, RGB), untagged or with a gAMA chunk.
Bytes rgb16Png(int width, int height, std::array<std::uint16_t, 3> rgb, bool interlaced,
               double gamma = 0) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t size) {
        auto* target = static_cast<Bytes*>(png_get_io_ptr(p));
        target->insert(target->end(), data, data + size);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 16,
               PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (gamma > 0) png_set_gAMA(png, info, gamma);
  png_write_info(png, info);
  std::vector<png_byte> row;
  for (int x = 0; x < width; ++x) {
    for (std::uint16_t sample : rgb) {
      row.push_back(static_cast<png_byte>(sample >> 8));
      row.push_back(static_cast<png_byte>(sample & 0xFF));
    }
  }
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

TEST(PngDepth, UntaggedSixteenBitSamplesAreShownAsStored) {
  // 50 %, 25 % and 10 % of full scale, stored at 16 bits: plain, interlaced and as an icon.
  const std::array<std::uint16_t, 3> samples{32767, 16383, 6553};
  const Bytes plain = rgb16Png(9, 7, samples, false);
  struct Case {
    const char* name;
    PictureFormat format;
    Bytes bytes;
  };
  for (const Case& c :
       {Case{"plain", pictureFormatNamed("PNG"), plain},
        Case{"interlaced", pictureFormatNamed("PNG"), rgb16Png(9, 7, samples, true)},
        Case{"icon", pictureFormatNamed("ICO"), test::iconFile({{9, 7, 32, plain}})}}) {
    SCOPED_TRACE(c.name);
    PictureResult result = loadPicture(c.bytes, c.format);
    ASSERT_TRUE(result.ok()) << result.error();
    const Bitmap32& bitmap = result.value().bitmap;
    const Pixel32 pixel = bitmap.pixel(0, 0);
    EXPECT_EQ(std::ranges::count(bitmap.pixels(), pixel), 9 * 7);
    EXPECT_EQ(pixel >> 24, 255u);
    EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 127, 1);
    EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), 63, 1);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 25, 1);
  }
}

TEST(PngDepth, LinearGammaTagIsConvertedForTheScreen) {
  // Samples tagged as linear light are brightened to sRGB: linear 50 % is about 73 % on the screen,
  // and 0 and full scale stay put.
  PictureResult result =
      loadPicture(rgb16Png(4, 4, {32768, 0, 65535}, false, 1.0), pictureFormatNamed("PNG"));
  ASSERT_TRUE(result.ok()) << result.error();
  const Pixel32 pixel = result.value().bitmap.pixel(0, 0);
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 187, 2);
  EXPECT_EQ(pixel >> 8 & 0xFF, 0u);
  EXPECT_EQ(pixel & 0xFF, 255u);
}

}  // namespace
}  // namespace glimmer
