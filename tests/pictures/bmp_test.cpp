#include <gtest/gtest.h>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"

namespace glimmer {
namespace {

using test::Bytes;

constexpr Pixel32 kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

TEST(Bitmaps, EveryStoredLayoutDecodesToTheSamePicture) {
  struct Case {
    const char* name;
    test::BmpLayout layout;
  };
  const Case cases[] = {
      {"1 bit", {.bitCount = 1}},
      {"4 bit", {.bitCount = 4}},
      {"8 bit", {.bitCount = 8}},
      {"8 bit core header", {.bitCount = 8, .headerSize = 12}},
      {"16 bit 5-5-5", {.bitCount = 16}},
      {"16 bit 5-6-5 fields",
       {.bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}}},
      {"16 bit fields in V4 header",
       {.bitCount = 16, .compression = 3, .headerSize = 108, .masks = {0x001F, 0x03E0, 0x7C00}}},
      {"24 bit", {.bitCount = 24}},
      {"24 bit top-down", {.bitCount = 24, .topDown = true}},
      {"24 bit core header", {.bitCount = 24, .headerSize = 12}},
      {"32 bit", {.bitCount = 32}},
      {"32 bit fields, odd order",
       {.bitCount = 32, .compression = 3, .masks = {0x0000FF00, 0x00FF0000, 0xFF000000}}},
      {"4 bit top-down", {.bitCount = 4, .topDown = true}},
  };
  for (const Case& c : cases) {
    // Width 5 gives every depth a padded row.
    Bitmap32 want = test::makePrimariesPicture(5, 3, c.layout.bitCount == 1 ? 2 : 8);
    PictureResult result = loadPicture(test::bmpFile(c.layout, want), pictureFormatNamed("BMP"));
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error();
    const Bitmap32& got = result.value().bitmap;
    ASSERT_EQ(got.width(), 5) << c.name;
    ASSERT_EQ(got.height(), 3) << c.name;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(got.pixel(x, y), want.pixel(x, y)) << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(Bitmaps, WrittenBitmapReadsBack) {
  Bitmap32 picture = test::makeGradientPicture(7, 4, false);
  PictureResult result = loadPicture(encodeBmp(picture), pictureFormatNamed("BMP"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_TRUE(std::ranges::equal(result.value().bitmap.pixels(), picture.pixels()));
}

struct RleCase {
  const char* name;
  int bitCount;
  int width;
  int height;  // negative: top-down
  Bytes data;
  std::vector<std::vector<Pixel32>> rows;  // expected, top row first
};

TEST(Bitmaps, RunLengthDataDecodes) {
  const std::vector<Pixel32> palette{kBlack, kRed, kGreen, kBlue};
  const RleCase cases[] = {
      {"RLE8 runs, literal with padding, delta, end of bitmap",
       8,
       6,
       3,
       // bottom row: run of three 1s, literal 2 3 2 (padded), end of line;
       // then move 2 right and 1 up from the start of row 1, run of two 3s, end of bitmap.
       {3, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1},
       {{kBlack, kBlack, kBlue, kBlue, kBlack, kBlack},
        {kBlack, kBlack, kBlack, kBlack, kBlack, kBlack},
        {kRed, kRed, kRed, kGreen, kBlue, kGreen}}},
      {"RLE4 alternating runs and odd literal",
       4,
       5,
       3,
       // bottom row: run of five alternating 1,2; then literal of five nibbles 3 1 2 3 3 in
       // three bytes plus padding; end of bitmap leaves the top row untouched.
       {5, 0x12, 0, 0, 0, 5, 0x31, 0x23, 0x30, 0, 0, 0, 0, 1},
       {{kBlack, kBlack, kBlack, kBlack, kBlack},
        {kBlue, kRed, kGreen, kBlue, kBlue},
        {kRed, kGreen, kRed, kGreen, kRed}}},
      {"RLE8 top-down", 8, 2, -2, {2, 1, 0, 0, 2, 3, 0, 1}, {{kRed, kRed}, {kBlue, kBlue}}},
      {"RLE8 runs past the row end are cut, no end code after the last row",
       8,
       2,
       1,
       {5, 2, 0, 0},
       {{kGreen, kGreen}}},
      {"RLE8 index beyond the palette is black", 8, 1, 1, {1, 200, 0, 1}, {{kBlack}}},
  };
  for (const RleCase& c : cases) {
    PictureResult result =
        loadPicture(test::rleBmpFile(c.bitCount, c.width, c.height, palette, c.data),
                    pictureFormatNamed("BMP"));
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error();
    const Bitmap32& got = result.value().bitmap;
    ASSERT_EQ(got.height(), static_cast<int>(c.rows.size())) << c.name;
    for (int y = 0; y < got.height(); ++y) {
      for (int x = 0; x < got.width(); ++x) {
        EXPECT_EQ(got.pixel(x, y), c.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(Bitmaps, RunLengthDataWithoutEndFails) {
  const std::vector<Pixel32> palette{kBlack, kRed};
  const Bytes unfinished[] = {{2, 1, 0}, {0, 5, 1, 1}, {0, 2, 1}, {}};
  for (const Bytes& data : unfinished) {
    EXPECT_FALSE(
        loadPicture(test::rleBmpFile(8, 4, 2, palette, data), pictureFormatNamed("BMP")).ok());
  }
}

TEST(Bitmaps, HostileHeadersFailWithoutAllocating) {
  Bitmap32 tiny = test::makePrimariesPicture(2, 2, 8);
  struct Case {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"width 2^31-1", 18, 0x7FFFFFFF},
      {"height -2^31", 22, 0x80000000},
      {"40000 x 40000 RLE", 18, 40000},
      {"zero width", 18, 0},
      {"bit count 7", 28, 7},
      {"JPEG compression", 30, 4},
      {"header size 500", 14, 500},
      {"pixel offset past the end", 10, 0xFFFFFFF0},
      {"colour count 2^32-1", 46, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    Bytes file = test::bmpFile({.bitCount = 8}, tiny);
    for (int i = 0; i < 4; ++i)
      file[c.offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c.value >> (8 * i));
    if (c.value == 40000) {
      // Square and run-length coded: the pixel limit itself must refuse it.
      for (int i = 0; i < 4; ++i)
        file[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(40000u >> (8 * i));
      file[30] = 1;
    }
    PictureResult result = loadPicture(file, pictureFormatNamed("BMP"));
    if (c.value == 0xFFFFFFFF) {
      // A colour count beyond the data just means "the palette that is there".
      EXPECT_TRUE(result.ok()) << c.name << ": " << result.error();
    } else {
      EXPECT_FALSE(result.ok()) << c.name;
    }
  }
}

}  // namespace
}  // namespace glimmer
