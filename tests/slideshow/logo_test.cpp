/*
 * Loads a logo picture from a real file in a scratch folder and draws it on a slide, both steps
 * governed by the same trailer. LoadLogo turns the trailer's transparent colour into clear pixels
 * and gives an empty optional when there is no usable logo. DrawLogo accepts that optional as it
 * is and takes the place and margins from the trailer.
 */
#include "core/slideshow/logo.h"

#include <gtest/gtest.h>

#include "core/pictures/picture_writers.h"
#include "slideshow/bitmap_fixtures.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

constexpr Pixel32 kSlide = 0xFF204060;
constexpr Pixel32 kWhite = 0xFFFFFFFF;
constexpr Pixel32 kInk = 0xFFC00010;

TPackageTrailer logoTrailer(std::int32_t transparentColor) {
  TPackageTrailer trailer;
  // Any nonzero size will do for these tests; zero means that the package has no logo.
  trailer.LogoStoredSize = 100;
  trailer.LogoTransparentColor = transparentColor;
  trailer.LogoPosition = 4;
  trailer.LogoOffsetX = 10;
  trailer.LogoOffsetY = 10;
  return trailer;
}

// A 3 x 2 logo: ink with a white middle column.
Bitmap32 logoPicture() {
  return test::bitmapOf({{kInk, kWhite, kInk}, {kInk, kWhite, kInk}});
}

TEST(Logo, WhiteTransparentLogoSitsTenPixelsFromTheBottomRightWithWhiteInvisible) {
  test::ScratchDir folder;
  test::writeFileBytes(folder / "SSLG.bmp", encodeBmp(logoPicture()));
  const TPackageTrailer trailer = logoTrailer(0x00FFFFFF);
  std::optional<Bitmap32> logo = LoadLogo(trailer, folder / "SSLG.bmp");
  ASSERT_TRUE(logo.has_value());
  // Matching pixels become 0 in all four channels, not just in alpha.
  EXPECT_EQ(test::pixelsOf(*logo), (std::vector<Pixel32>{kInk, 0, kInk, kInk, 0, kInk}));

  Bitmap32 slide = test::filled(40, 30, kSlide);
  DrawLogo(slide, logo, trailer);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The logo starts at column 40 - 10 - 3 = 27 and row 30 - 10 - 2 = 18. Column 28 is its
      // cleared middle, where the slide shows through.
      const bool ink = (x == 27 || x == 29) && (y == 18 || y == 19);
      ASSERT_EQ(slide.pixel(x, y), ink ? kInk : kSlide) << x << "," << y;
    }
  }
}

TEST(Logo, WithoutATransparentColourTheLogoIsOpaqueAndItsClearAreasTakeWhite) {
  test::ScratchDir folder;
  // A PNG with a see-through pixel: it is laid over the no-colour value, which is white.
  test::writeFileBytes(folder / "SSLG.png", encodePng(test::bitmapOf({{kInk, 0x00000000}})));
  const std::optional<Bitmap32> logo =
      LoadLogo(logoTrailer(NoTransparentColor), folder / "SSLG.png");
  ASSERT_TRUE(logo.has_value());
  EXPECT_EQ(test::pixelsOf(*logo), (std::vector<Pixel32>{kInk, kWhite}));
}

TEST(Logo, AbsentOrUnreadableLogosGiveNone) {
  test::ScratchDir folder;
  test::writeFileBytes(folder / "SSLG.bmp", encodeBmp(logoPicture()));
  TPackageTrailer none = logoTrailer(0x00FFFFFF);
  // The file exists and is readable, so the zero size alone must give none.
  none.LogoStoredSize = 0;
  EXPECT_FALSE(LoadLogo(none, folder / "SSLG.bmp").has_value());

  // Starts like a PNG but breaks off, so decoding fails, and that must end in an empty result too.
  test::writeFileBytes(folder / "SSLG.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_FALSE(LoadLogo(logoTrailer(0x00FFFFFF), folder / "SSLG.png").has_value());
  EXPECT_FALSE(LoadLogo(logoTrailer(0x00FFFFFF), folder / "missing.gif").has_value());

  std::optional<Bitmap32> noLogo;
  Bitmap32 slide = test::filled(4, 4, kSlide);
  // Drawing without a logo leaves the slide untouched, so callers need no test of their own.
  DrawLogo(slide, noLogo, logoTrailer(0x00FFFFFF));
  EXPECT_EQ(test::pixelsOf(slide), std::vector<Pixel32>(16, kSlide));
}

}  // namespace
}  // namespace glimmer
