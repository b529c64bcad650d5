// The SVG step of the POSIX metafile player: libwmf and libemf2svg turn metafiles into SVG that
// librsvg draws, so the SVG must not reach any file the package does not hold.
#include <gtest/gtest.h>

#ifdef _WIN32

TEST(SvgRasterizer, NotOnWindows) {
  GTEST_SKIP() << "Windows plays metafiles with the system's own player, with no SVG step";
}

#else

#include <string>

#include "core/pictures/picture_result.h"
#include "core/pictures/picture_writers.h"
#include "platform/metafile_svg/svg_rasterizer.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 kBlue = 0xFF0000FF;

TEST(SvgRasterizer, ReadsNoOtherFileButDrawsEmbeddedImages) {
  ScratchDir dir;
  Bitmap32 green(4, 4);
  for (Pixel32& pixel : green.pixels()) pixel = 0xFF00FF00;
  writeFileBytes(dir / "outside.png", encodePng(green));
  const std::string outside = (dir / "outside.png").string();
  const std::string document =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "width='30' height='10'>"
      "<image x='0' y='0' width='10' height='10' xlink:href='file://" +
      outside +
      "'/>"
      "<image x='10' y='0' width='10' height='10' xlink:href='" +
      outside +
      "'/>"
      "<rect x='20' y='0' width='10' height='10' fill='#0000ff'/></svg>";
  const Bitmap32 bitmap = rasterizeSvg(document, 30, 10);
  EXPECT_EQ(bitmap.pixel(5, 5), 0u);
  EXPECT_EQ(bitmap.pixel(15, 5), 0u);
  EXPECT_EQ(bitmap.pixel(25, 5), kBlue);
  EXPECT_THROW(rasterizeSvg("<svg", 10, 10), PictureError);
}

}  // namespace
}  // namespace glimmer::test

#endif
