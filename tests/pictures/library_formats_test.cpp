#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

int channelDistance(Pixel32 a, Pixel32 b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    worst = std::max(
        worst, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  }
  return worst;
}

int worstDistance(const Bitmap32& a, const Bitmap32& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x)
      worst = std::max(worst, channelDistance(a.pixel(x, y), b.pixel(x, y)));
  }
  return worst;
}

TEST(LibraryFormats, PngKeepsStraightAlphaExactly) {
  Bitmap32 original = test::makeGradientPicture(23, 17, true);
  original.setPixel(0, 0, 0x00000000);
  original.setPixel(1, 0, 0x80FF4020);  // half-transparent colour must not come back premultiplied
  PictureResult result = loadPicture(encodePng(original), pictureFormatNamed("PNG"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().bitmap.pixels().size(), original.pixels().size());
  EXPECT_EQ(worstDistance(result.value().bitmap, original), 0);
  EXPECT_EQ(result.value().naturalWidth, 23);
}

TEST(LibraryFormats, TiffOpaqueIsExactAndAlphaStaysStraight) {
  Bitmap32 opaque = test::makeGradientPicture(19, 11, false);
  PictureResult plain = loadPicture(encodeTiff(opaque, false), pictureFormatNamed("TIFF"));
  ASSERT_TRUE(plain.ok()) << plain.error();
  EXPECT_EQ(worstDistance(plain.value().bitmap, opaque), 0);

  Bitmap32 translucent(3, 1);
  translucent.setPixel(0, 0, 0x80FF4020);
  translucent.setPixel(1, 0, 0x00000000);
  translucent.setPixel(2, 0, 0xFF123456);
  PictureResult withAlpha = loadPicture(encodeTiff(translucent, true), pictureFormatNamed("TIFF"));
  ASSERT_TRUE(withAlpha.ok()) << withAlpha.error();
  // Straight colour survives the library's premultiplication up to its rounding.
  EXPECT_LE(channelDistance(withAlpha.value().bitmap.pixel(0, 0), 0x80FF4020), 2);
  EXPECT_EQ(withAlpha.value().bitmap.pixel(1, 0) >> 24, 0u);
  EXPECT_EQ(withAlpha.value().bitmap.pixel(2, 0), 0xFF123456u);
}

TEST(LibraryFormats, JpegDecodesOpaqueCloseToTheOriginal) {
  Bitmap32 original = test::makeGradientPicture(40, 24, false);
  for (Pixel32& pixel : original.pixels()) pixel = (pixel & 0xFFFFFF00u) | 0x40;  // no sharp edges
  PictureResult result = loadPicture(encodeJpeg(original, 100), pictureFormatNamed("JPEG"));
  ASSERT_TRUE(result.ok()) << result.error();
  const Bitmap32& decoded = result.value().bitmap;
  ASSERT_EQ(decoded.width(), 40);
  ASSERT_EQ(decoded.height(), 24);
  for (Pixel32 pixel : decoded.pixels()) ASSERT_EQ(pixel >> 24, 0xFFu);
  EXPECT_LE(worstDistance(decoded, original), 12);
}

TEST(LibraryFormats, JpegScaleIsTheSmallestFastOneThatCoversTheRequest) {
  struct Case {
    int width, height, coverWidth, coverHeight, eighths;
  };
  const Case cases[] = {
      {6000, 4000, 1920, 1080, 4},  // 3000 x 2000; 2/8 would give 1500 x 1000
      {6000, 4000, 1500, 1000, 2},  // exactly a quarter
      {6000, 4000, 2000, 1500, 4},  // 3/8 would just cover, but only powers of two are fast
      {6000, 4000, 3840, 2160, 8},  // 6/8 covers but decodes slower than full size
      {4001, 3001, 1001, 751, 2},   // libjpeg rounds up, so 1001 x 751 still covers
      {4001, 3001, 1002, 751, 4},
      {1024, 768, 1920, 1080, 8},  // smaller than the request: natural size
      {8000, 100, 1920, 1080, 8},  // a panorama too low to cover the height at any scale
      {6000, 4000, 0, 0, 8},       // no request
      {16, 16, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jpegScaleEighths(c.width, c.height, c.coverWidth, c.coverHeight), c.eighths)
        << c.width << "x" << c.height << " for " << c.coverWidth << "x" << c.coverHeight;
  }
}

TEST(LibraryFormats, JpegScaledDecodeKeepsTheNaturalSize) {
  Bitmap32 original = test::makeGradientPicture(801, 600, false);
  PictureResult result = loadPicture(encodeJpeg(original, 90), pictureFormatNamed("JPEG"),
                                     DecodeOptions{.coverWidth = 200, .coverHeight = 150});
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().bitmap.width(), 201);  // 801 * 2 / 8 rounded up
  EXPECT_EQ(result.value().bitmap.height(), 150);
  EXPECT_EQ(result.value().naturalWidth, 801);
  EXPECT_EQ(result.value().naturalHeight, 600);
  // A quarter-size picture still shows the same gradient: right edge red, bottom edge green.
  Pixel32 corner = result.value().bitmap.pixel(200, 149);
  EXPECT_GT(corner >> 16 & 0xFF, 230u);
  EXPECT_GT(corner >> 8 & 0xFF, 230u);
}

TEST(LibraryFormats, FilesAreDecodedByTheirExtension) {
  test::ScratchDir dir;
  Bitmap32 original = test::makeGradientPicture(8, 6, false);
  test::writeFileBytes(dir / "a.PNG", encodePng(original));
  test::writeFileBytes(dir / "b.Jpe", encodeJpeg(original, 95));
  test::writeFileBytes(dir / "c.fax", encodeTiff(original, false));
  test::writeFileBytes(dir / "d.dib", encodeBmp(original));
  for (const char* name : {"a.PNG", "b.Jpe", "c.fax", "d.dib"}) {
    PictureResult result = loadPictureFile(dir / name);
    ASSERT_TRUE(result.ok()) << name << ": " << result.error();
    EXPECT_EQ(result.value().bitmap.width(), 8) << name;
  }
  // A PNG saved under a JPEG name is refused rather than guessed.
  test::writeFileBytes(dir / "e.jpg", encodePng(original));
  EXPECT_FALSE(loadPictureFile(dir / "e.jpg").ok());
}

}  // namespace
}  // namespace glimmer

namespace glimmer {
namespace {

TEST(LibraryFormats, RecycledPixelMemoryIsReusedWithoutLeftovers) {
  Bitmap32 original = test::makeGradientPicture(30, 20, true);
  struct Case {
    const char* name;
    PictureFormat format;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {{"JPEG", pictureFormatNamed("JPEG"), encodeJpeg(original, 90)},
                        {"PNG", pictureFormatNamed("PNG"), encodePng(original)}};
  for (const Case& c : cases) {
    PictureResult fresh = loadPicture(c.bytes, c.format);
    ASSERT_TRUE(fresh.ok()) << c.name;
    Bitmap32 previous(64, 64);
    std::ranges::fill(previous.pixels(), 0x12345678u);
    const Pixel32* storage = previous.pixels().data();
    PictureResult reused = loadPicture(c.bytes, c.format, {}, std::move(previous));
    ASSERT_TRUE(reused.ok()) << c.name;
    EXPECT_EQ(reused.value().bitmap.pixels().data(), storage) << c.name;
    EXPECT_EQ(reused.value().bitmap.width(), 30) << c.name;
    EXPECT_TRUE(std::ranges::equal(reused.value().bitmap.pixels(), fresh.value().bitmap.pixels()))
        << c.name;
  }
}

}  // namespace
}  // namespace glimmer

namespace glimmer {
namespace {

// libjpeg writes an Adobe marker for CMYK, so the stored values are inverted ink amounts.
std::vector<std::uint8_t> cmykJpeg(const std::vector<std::array<std::uint8_t, 4>>& stored) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* output = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &output, &size);
  info.image_width = static_cast<JDIMENSION>(stored.size());
  info.image_height = 1;
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row;
  for (const auto& pixel : stored) row.insert(row.end(), pixel.begin(), pixel.end());
  JSAMPROW rowPointer = row.data();
  jpeg_write_scanlines(&info, &rowPointer, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> bytes(output, output + size);
  std::free(output);
  return bytes;
}

TEST(LibraryFormats, CmykJpegBecomesRgb) {
  // Inverted storage: 255 = no ink. Red is magenta plus yellow; the last is half black.
  const std::vector<std::array<std::uint8_t, 4>> stored(8, {255, 0, 0, 255});
  std::vector<std::array<std::uint8_t, 4>> pixels = stored;
  pixels.insert(pixels.end(), 8, {255, 255, 255, 255});
  pixels.insert(pixels.end(), 8, {255, 255, 255, 128});
  PictureResult result = loadPicture(cmykJpeg(pixels), pictureFormatNamed("JPEG"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_LE(channelDistance(result.value().bitmap.pixel(3, 0), 0xFFFF0000), 8);
  EXPECT_LE(channelDistance(result.value().bitmap.pixel(11, 0), 0xFFFFFFFF), 8);
  EXPECT_LE(channelDistance(result.value().bitmap.pixel(19, 0), 0xFF808080), 8);
}

}  // namespace
}  // namespace glimmer
