#include "core/slideshow/item_preparation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/slideshow/item_placement.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"
#include "core/slideshow/pixels/image_filter.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer::test {
namespace {

constexpr int kScreenWidth = 48;
constexpr int kScreenHeight = 32;
constexpr Pixel32 kBack = 0xFF203040;

// Every pixel different and some half transparent, so that any shift, rounding or lost alpha
// reset in the scaled picture shows.
Bitmap32 varied(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<Pixel32>((x + y) % 3 == 0 ? 0x80 : 0xFF);
      picture.setPixel(x, y,
                       (alpha << 24) | static_cast<Pixel32>(x * 5 % 256) << 16 |
                           static_cast<Pixel32>(y * 7 % 256) << 8 |
                           static_cast<Pixel32>((x * y) % 256));
    }
  }
  return picture;
}

// A grey ramp: the mask blends the picture in by column.
Bitmap32 rampMask(int width, int height) {
  Bitmap32 mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto grey = static_cast<Pixel32>(x * 255 / (width > 1 ? width - 1 : 1));
      mask.setPixel(x, y, 0xFF000000u | grey << 16 | grey << 8 | grey);
    }
  }
  return mask;
}

struct PreparationCase {
  const char* name;
  std::int32_t code;
  int naturalWidth, naturalHeight;
  // What the decoder handed over; smaller than the natural size where it scaled on the way.
  int decodedWidth, decodedHeight;
  std::int32_t filter = 0;
  bool masked = false;
};

class PreparationTest : public testing::TestWithParam<PreparationCase> {};

// The screen the tick composes from the readied picture is the one it composed from the decode.
TEST_P(PreparationTest, DrawingThePreparedPictureGivesTheScreenOfDrawingTheDecode) {
  const PreparationCase& c = GetParam();
  const Bitmap32 decode = varied(c.decodedWidth, c.decodedHeight);
  std::optional<Bitmap32> mask;
  if (c.masked) mask = rampMask(7, 5);
  const auto random = [](int n) { return n / 3; };
  const ItemPlacement placement =
      PlaceItem(c.code, kScreenWidth, kScreenHeight, c.naturalWidth, c.naturalHeight, random);
  ASSERT_TRUE(placement.placed);

  Bitmap32 picture = decode;
  ApplyImageFilter(picture, c.filter);
  Bitmap32 expected = filled(kScreenWidth, kScreenHeight, kBack);
  Bitmap32 maskCopy = mask.value_or(Bitmap32{});
  DrawScaledMasked(picture, expected, placement.rect, true, mask ? &maskCopy : nullptr);

  DecodedItem prepared{decode, c.naturalWidth, c.naturalHeight, nullptr};
  const ItemDecodeKey key{0, c.code, kScreenWidth, kScreenHeight, false, 0, c.filter};
  preparePicture(prepared, key);
  ASSERT_TRUE(prepared.opaque);
  Bitmap32 screen = filled(kScreenWidth, kScreenHeight, kBack);
  DrawOpaqueScaledMasked(prepared.bitmap, screen, placement.rect, mask ? &*mask : nullptr);

  EXPECT_EQ(pixelsOf(screen), pixelsOf(expected));
  DecodedItem unscaled{decode, c.naturalWidth, c.naturalHeight, nullptr};
  preparePicture(unscaled, key, false);
  Bitmap32 drawnAtOnce = filled(kScreenWidth, kScreenHeight, kBack);
  DrawOpaqueScaledMasked(unscaled.bitmap, drawnAtOnce, placement.rect, mask ? &*mask : nullptr);
  EXPECT_EQ(pixelsOf(drawnAtOnce), pixelsOf(expected));
  // Shrunk pictures are held at the size drawn; enlarged and natural-size ones as decoded.
  const bool scaled =
      placement.rect.width() * placement.rect.height() < c.decodedWidth * c.decodedHeight;
  EXPECT_EQ(prepared.bitmap.width(), scaled ? placement.rect.width() : c.decodedWidth);
  EXPECT_EQ(prepared.bitmap.height(), scaled ? placement.rect.height() : c.decodedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PreparationTest,
    testing::Values(PreparationCase{"FitLarge", 0, 300, 100, 300, 100},
                    PreparationCase{"FitSmallEnlarged", 0, 12, 10, 12, 10, 1},
                    PreparationCase{"FitDecodedAtAQuarter", 0, 320, 240, 80, 60, 4, true},
                    PreparationCase{"Stretch", 1, 100, 20, 100, 20, 3},
                    PreparationCase{"NaturalCentredLarger", 2, 90, 70, 90, 70, 2, true},
                    PreparationCase{"NaturalRandom", 3, 20, 10, 20, 10, 4},
                    PreparationCase{"ShrinkIfTooBig", 4, 200, 50, 200, 50, 0, true},
                    PreparationCase{"ShrinkNotNeeded", 4, 10, 10, 10, 10},
                    PreparationCase{"RandomShrink", 5, 64, 64, 64, 64, 1},
                    PreparationCase{"FitThenRandomPlace", 9, 30, 90, 30, 90, 7, true}),
    [](const testing::TestParamInfo<PreparationCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

// A GIF keeps its transparency for the draw over the background; only its filter is applied.
TEST(Preparation, GifIsFilteredButNeitherScaledNorMadeOpaque) {
  const Bitmap32 decode = varied(6, 4);
  DecodedItem prepared{decode, 6, 4, nullptr};
  const ItemDecodeKey key{0, 1, kScreenWidth, kScreenHeight, true, 0, 1};
  preparePicture(prepared, key);
  Bitmap32 mirrored = decode;
  ApplyImageFilter(mirrored, 1);
  EXPECT_FALSE(prepared.opaque);
  EXPECT_EQ(pixelsOf(prepared.bitmap), pixelsOf(mirrored));
}

}  // namespace
}  // namespace glimmer::test
