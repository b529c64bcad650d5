#include <gtest/gtest.h>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"

namespace glimmer {
namespace {

using test::Bytes;

TEST(Icons, LargestEntryWinsAndItsAlphaIsKept) {
  Bitmap32 small = test::makePrimariesPicture(16, 16, 8);
  Bitmap32 large = test::makeGradientPicture(32, 32, true);
  large.setPixel(3, 4, 0x80FF4020);
  Bytes file = test::iconFile(
      {{16, 16, 24, test::iconDib(small, 24, std::vector<bool>(256, false))},
       {32, 32, 32, test::iconDib(large, 32, std::vector<bool>(1024, false))},
       {32, 32, 24,
        test::iconDib(test::makePrimariesPicture(32, 32, 8), 24, std::vector<bool>(1024, false))}});
  PictureResult result = loadPicture(file, pictureFormatNamed("ICO"));
  ASSERT_TRUE(result.ok()) << result.error();
  ASSERT_EQ(result.value().bitmap.width(), 32);
  EXPECT_TRUE(std::ranges::equal(result.value().bitmap.pixels(), large.pixels()));
}

TEST(Icons, AndMaskMakesPixelsTransparent) {
  Bitmap32 picture = test::makePrimariesPicture(5, 3, 8);
  std::vector<bool> masked(15, false);
  masked[0] = masked[7] = masked[14] = true;  // (0,0), (2,1), (4,2)
  // A 32-bit entry whose fourth bytes are all zero has no alpha channel: the mask decides.
  Bitmap32 noAlpha = picture;
  for (Pixel32& pixel : noAlpha.pixels()) pixel &= 0x00FFFFFF;
  for (int bitCount : {24, 32}) {
    PictureResult result =
        loadPicture(test::iconFile({{5, 3, bitCount, test::iconDib(noAlpha, bitCount, masked)}}),
                    pictureFormatNamed("ICO"));
    ASSERT_TRUE(result.ok()) << bitCount << ": " << result.error();
    const Bitmap32& got = result.value().bitmap;
    for (int i = 0; i < 15; ++i) {
      Pixel32 want = masked[static_cast<std::size_t>(i)] ? 0u : picture.pixel(i % 5, i / 5);
      EXPECT_EQ(got.pixel(i % 5, i / 5), want) << bitCount << " bits, pixel " << i;
    }
  }
}

TEST(Icons, AlphaChannelOverridesTheMask) {
  Bitmap32 picture = test::makeGradientPicture(4, 2, true);
  picture.setPixel(0, 0, 0xFF102030);
  std::vector<bool> allMasked(8, true);
  PictureResult result =
      loadPicture(test::iconFile({{4, 2, 32, test::iconDib(picture, 32, allMasked)}}),
                  pictureFormatNamed("ICO"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_TRUE(std::ranges::equal(result.value().bitmap.pixels(), picture.pixels()));
}

TEST(Icons, PngEntryIsDecoded) {
  Bitmap32 png = test::makeGradientPicture(48, 40, true);
  Bytes file = test::iconFile(
      {{16, 16, 24,
        test::iconDib(test::makePrimariesPicture(16, 16, 8), 24, std::vector<bool>(256, false))},
       {0, 0, 32, encodePng(png)}});  // 0 = 256 in the directory
  PictureResult result = loadPicture(file, pictureFormatNamed("ICO"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().bitmap.width(), 48);
  EXPECT_TRUE(std::ranges::equal(result.value().bitmap.pixels(), png.pixels()));
}

TEST(Icons, BrokenDirectoriesFail) {
  Bytes good = test::iconFile(
      {{2, 2, 24,
        test::iconDib(test::makePrimariesPicture(2, 2, 8), 24, std::vector<bool>(4, false))}});
  ASSERT_TRUE(loadPicture(good, pictureFormatNamed("ICO")).ok());
  struct Case {
    const char* name;
    std::size_t offset;
    std::uint8_t value;
  };
  const Case cases[] = {
      {"no entries", 4, 0},
      {"wrong type", 2, 9},
      {"entry offset far out", 21, 0x7F},
      {"entry size far out", 17, 0x7F},
      {"odd DIB height", 22 + 8, 5},
      {"bit count 3", 22 + 14, 3},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    bad[c.offset] = c.value;
    if (c.offset == 4) bad[5] = 0;
    EXPECT_FALSE(loadPicture(bad, pictureFormatNamed("ICO")).ok()) << c.name;
  }
}

}  // namespace
}  // namespace glimmer
