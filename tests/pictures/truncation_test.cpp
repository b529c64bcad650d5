#include <gtest/gtest.h>

#include <functional>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"

namespace glimmer {
namespace {

using test::Bytes;

struct Sample {
  const char* name;
  PictureFormat format;
  Bytes bytes;
};

std::vector<Sample> samples() {
  Bitmap32 picture = test::makeGradientPicture(37, 29, true);
  Bitmap32 opaque = test::makeGradientPicture(37, 29, false);
  GifImage gif;
  gif.width = 37;
  gif.height = 29;
  for (int k = 0; k < 3; ++k) {
    GifFrame frame;
    frame.bounds = {k, k, 37, 29};
    frame.indices.resize(static_cast<std::size_t>((37 - k) * (29 - k)));
    for (std::size_t i = 0; i < frame.indices.size(); ++i)
      frame.indices[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(k));
    frame.colors.assign(256, 0xFF336699);
    frame.delayMs = 30;
    gif.frames.push_back(frame);
  }
  std::vector<Pixel32> palette{0xFF000000, 0xFFFF0000};
  Bytes rle;
  for (int row = 0; row < 29; ++row) {
    rle.insert(rle.end(), {37, static_cast<std::uint8_t>(row % 2), 0, 0});
  }
  rle.insert(rle.end(), {0, 1});
  return {
      {"JPEG", pictureFormatNamed("JPEG"), encodeJpeg(opaque, 90)},
      {"PNG", pictureFormatNamed("PNG"), encodePng(picture)},
      {"TIFF", pictureFormatNamed("TIFF"), encodeTiff(picture, true)},
      {"GIF", pictureFormatNamed("GIF"), encodeGif(gif)},
      {"BMP", pictureFormatNamed("BMP"), encodeBmp(opaque)},
      {"BMP 4 bit", pictureFormatNamed("BMP"),
       test::bmpFile({.bitCount = 4}, test::makePrimariesPicture(37, 29, 8))},
      {"BMP RLE8", pictureFormatNamed("BMP"), test::rleBmpFile(8, 37, 29, palette, rle)},
      {"ICO", pictureFormatNamed("ICO"),
       test::iconFile(
           {{37, 29, 32, test::iconDib(picture, 32, std::vector<bool>(37 * 29, false))}})},
      {"ICO with PNG", pictureFormatNamed("ICO"),
       test::iconFile({{37, 29, 32, encodePng(picture)}})},
  };
}

TEST(Truncation, CompleteSamplesLoad) {
  for (const Sample& sample : samples()) {
    PictureResult result = loadPicture(sample.bytes, sample.format);
    EXPECT_TRUE(result.ok()) << sample.name << ": " << (result.ok() ? "" : result.error());
  }
}

// The builder tells a package's pictures apart by the same table the loader decodes them by.
TEST(Truncation, CompleteSamplesShowTheSignatureOfTheirFormat) {
  for (const Sample& sample : samples())
    EXPECT_EQ(pictureFormatOfContent(sample.bytes), sample.format) << sample.name;
}

TEST(Truncation, CutCopiesFailCleanly) {
  for (const Sample& sample : samples()) {
    const std::size_t size = sample.bytes.size();
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{10}, size / 4, size / 2,
                            size * 3 / 4, size * 9 / 10}) {
      Bytes copy(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
      PictureResult result = loadPicture(copy, sample.format);
      EXPECT_FALSE(result.ok()) << sample.name << " cut to " << cut << " of " << size;
      if (!result.ok()) {
        EXPECT_FALSE(result.error().empty());
      }
    }
  }
}

}  // namespace
}  // namespace glimmer
