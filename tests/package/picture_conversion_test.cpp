// The builder's picture preparation: a JPEG turned upright by its EXIF orientation (losslessly when
// its blocks allow, encoded again otherwise), pictures in other formats converted, damaged ones
// refused with the reason.
#ifndef _WIN32
#include "tools/glimmer-pack/lib/picture_conversion.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "tools/glimmer-pack/convert/jpeg_orientation.h"

namespace glimmer::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr Pixel32 A = 0xFF000001, B = 0xFF000002, C = 0xFF000003, D = 0xFF000004;

Bitmap32 square(std::array<Pixel32, 4> pixels) {
  Bitmap32 bitmap(2, 2);
  std::ranges::copy(pixels, bitmap.pixels().begin());
  return bitmap;
}

// [A B; C D] as each orientation shows it.
TEST(JpegOrientation, EachOrientationTurnsThePixelsAsExifSays) {
  const std::array<std::array<Pixel32, 4>, 9> expected = {{{A, B, C, D},
                                                           {A, B, C, D},
                                                           {B, A, D, C},
                                                           {D, C, B, A},
                                                           {C, D, A, B},
                                                           {A, C, B, D},
                                                           {C, A, D, B},
                                                           {D, B, C, A},
                                                           {B, D, A, C}}};
  for (int orientation = 2; orientation <= 8; ++orientation) {
    const Bitmap32 turned = pack::orientBitmap(square({A, B, C, D}), orientation);
    EXPECT_TRUE(
        std::ranges::equal(turned.pixels(), expected[static_cast<std::size_t>(orientation)]))
        << orientation;
  }
}

// A baseline JPEG with an EXIF block whose only entry is the orientation, in Intel byte order.
Bytes jpegWithOrientation(const Bitmap32& picture, std::uint8_t orientation) {
  const Bytes jpeg = encodeJpeg(picture, 95);
  const Bytes exif = {0xFF, 0xE1, 0x00, 34, 'E', 'x', 'i', 'f', 0,           0,  // APP1, 34 bytes
                      'I',  'I',  42,   0,  8,   0,   0,   0,                    // TIFF header
                      1,    0,                                                   // one entry
                      0x12, 0x01, 3,    0,  1,   0,   0,   0,   orientation, 0,
                      0,    0,               // Orientation
                      0,    0,    0,    0};  // no next IFD
  Bytes out(jpeg.begin(), jpeg.begin() + 2);
  out.insert(out.end(), exif.begin(), exif.end());
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

// Left half red, right half blue: stored a quarter turned to the left of upright.
Bitmap32 sideways(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.row(y)[x] = x < width / 2 ? 0xFFE01010 : 0xFF1010E0;
  return picture;
}

bool reddish(Pixel32 pixel) {
  return ((pixel >> 16) & 0xFF) > 150 && (pixel & 0xFF) < 100;
}

struct TurnCase {
  int width, height;
  const char* how;
};

class JpegTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(JpegTurn, ComesOutUprightWithoutItsOrientation) {
  const auto [width, height, how] = GetParam();
  const Bytes stored = jpegWithOrientation(sideways(width, height), 6);
  ASSERT_EQ(pack::jpegOrientation(stored), 6);
  const auto prepared = pack::preparePicture(stored, ".JPG");
  ASSERT_TRUE(prepared);
  EXPECT_EQ(prepared->extension, "");  // stays a JPEG under its own extension
  EXPECT_NE(prepared->change.find(how), std::string::npos) << prepared->change;
  EXPECT_EQ(pack::jpegOrientation(prepared->bytes), 1);
  const PictureResult loaded = loadPicture(prepared->bytes, pictureFormatNamed("JPEG"));
  ASSERT_TRUE(loaded);
  const Bitmap32& upright = loaded.value().bitmap;
  ASSERT_EQ(upright.width(), height);
  ASSERT_EQ(upright.height(), width);
  EXPECT_TRUE(reddish(upright.row(2)[height / 2]));           // the top
  EXPECT_FALSE(reddish(upright.row(width - 3)[height / 2]));  // the bottom
}

INSTANTIATE_TEST_SUITE_P(Sizes, JpegTurn,
                         ::testing::Values(TurnCase{32, 48, "losslessly"},
                                           TurnCase{30, 42, "encoded again"}));

TEST(PictureConversion, UprightAndNativePicturesAreStoredAsTheyAre) {
  EXPECT_FALSE(pack::preparePicture(jpegWithOrientation(sideways(16, 16), 1), ".jpg"));
  EXPECT_FALSE(pack::preparePicture(encodePng(sideways(4, 4)), ".png"));
}

TEST(PictureConversion, ADamagedPictureOfAConvertedFormatIsRefusedWithTheReason) {
  const Bytes damagedWebp = {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8'};
  EXPECT_THROW(pack::preparePicture(damagedWebp, ".webp"), std::runtime_error);
  const std::string notSvg = "<html>not a drawing";
  EXPECT_THROW(pack::preparePicture(Bytes(notSvg.begin(), notSvg.end()), ".svg"),
               std::runtime_error);
}

}  // namespace
}  // namespace glimmer::test
#endif
