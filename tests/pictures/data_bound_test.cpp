// Pictures whose declared size their data cannot back: refused (raster formats) or drawn smaller
// (metafiles) before the picture's memory is reserved.
#include <gtest/gtest.h>

#include <string>

#include "core/pictures/gif_animator.h"
#include "core/pictures/metafile_render_size.h"
#include "core/pictures/metafile_writer.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"

namespace glimmer {
namespace {

using test::Bytes;

constexpr Pixel32 kBlack = 0xFF000000, kRed = 0xFFFF0000;

TEST(PixelsBackedByData, AllowanceAndPixelsPerByte) {
  struct Case {
    std::size_t bytes;
    std::int64_t perByte, allowance, expected;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {{0, 128, 0, 0},
                        {0, 128, kPixelsWithoutData, kPixelsWithoutData},
                        {1000, 128, 0, 128000},
                        {1000, 2731, 5, 2731005},
                        {std::size_t{1} << 62, 4096, 0, kMax},  // saturates instead of overflowing
                        {std::size_t{1} << 60, 4, kMax - 1, kMax}};  // and so does the allowance
  for (const Case& c : cases) {
    EXPECT_EQ(pixelsBackedByData(c.bytes, c.perByte, c.allowance), c.expected)
        << c.bytes << " bytes at " << c.perByte << " per byte";
  }
}

void putU16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A GIF of the given screen holding one frame of frameWidth x frameHeight whose LZW data is a
// single pixel, as short as a GIF can be.
Bytes gifWithOnePixelOfData(int screenWidth, int screenHeight, int frameWidth, int frameHeight) {
  Bytes out{'G', 'I', 'F', '8', '9', 'a'};
  putU16(out, screenWidth);
  putU16(out, screenHeight);
  out.insert(out.end(), {0, 0, 0});  // no global colours
  out.push_back(0x2C);
  putU16(out, 0);
  putU16(out, 0);
  putU16(out, frameWidth);
  putU16(out, frameHeight);
  out.insert(out.end(), {0x80, 0, 0, 0, 255, 0, 0});   // two local colours: black, red
  out.insert(out.end(), {2, 2, 0x44, 0x01, 0, 0x3B});  // clear, index 0, end; trailer
  return out;
}

TEST(PixelsBackedByData, GifScreenAndFramesAgainstTheFileLength) {
  struct Case {
    const char* name;
    int screenWidth, screenHeight, frameWidth, frameHeight;
    const char* refusal;  // nullptr: the file decodes
  };
  const Case cases[] = {
      {"1 x 1", 1, 1, 1, 1, nullptr},
      {"a screen's worth of background", 2048, 2048, 1, 1, nullptr},
      {"screen beyond a screen's worth", 4096, 4096, 1, 1, "GIF screen"},
      {"a tall screen of 951 x 57344", 951, 57344, 1, 1, "GIF screen"},
      {"frame beyond what its data can name", 1, 1, 2000, 2000, "GIF frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file =
        gifWithOnePixelOfData(c.screenWidth, c.screenHeight, c.frameWidth, c.frameHeight);
    const GifResult result = loadGif(file);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(result.ok()) << result.error();
    } else {
      ASSERT_FALSE(result.ok());
      EXPECT_NE(result.error().find(c.refusal), std::string::npos) << result.error();
      EXPECT_NE(result.error().find("cannot come from"), std::string::npos) << result.error();
    }
  }
}

TEST(PixelsBackedByData, LargeSolidGifFromARealEncoderDecodes) {
  // 9 million pixels of one colour: above a screen's worth, and about as compressible as LZW
  // made by an encoder gets.
  GifImage image;
  image.width = 3000;
  image.height = 3000;
  GifFrame frame;
  frame.bounds = {0, 0, image.width, image.height};
  frame.indices.assign(std::size_t{3000} * 3000, 1);
  frame.colors.assign(256, kBlack);
  frame.colors[1] = kRed;
  image.frames.push_back(std::move(frame));
  const Bytes file = encodeGif(image);
  const GifResult result = loadGif(file);
  ASSERT_TRUE(result.ok()) << result.error() << " (" << file.size() << " bytes)";
  EXPECT_EQ(result.value().width, 3000);
}

// A run-length bitmap of width x height; `runRows` rows of red runs, then the end code.
Bytes rleBitmap(int width, int height, int runRows) {
  Bytes data;
  for (int y = 0; y < runRows; ++y) {
    for (int left = width; left > 0; left -= 255) {
      data.push_back(static_cast<std::uint8_t>(std::min(left, 255)));
      data.push_back(1);
    }
    data.insert(data.end(), {0, 0});
  }
  data.insert(data.end(), {0, 1});
  return test::rleBmpFile(8, width, height, {kBlack, kRed}, data);
}

TEST(PixelsBackedByData, RunLengthBitmapsAgainstTheirRuns) {
  struct Case {
    const char* name;
    int width, height, runRows;
    bool decodes;
  };
  const Case cases[] = {
      {"a screen's worth with only the end code", 2048, 2048, 0, true},
      {"beyond a screen's worth with only the end code", 3000, 3000, 0, false},
      {"beyond a screen's worth painted by runs", 3000, 3000, 3000, true},
      {"40000 x 3000 with only the end code", 40000, 3000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureResult result =
        loadPicture(rleBitmap(c.width, c.height, c.runRows), pictureFormatNamed("BMP"));
    EXPECT_EQ(result.ok(), c.decodes) << (result.ok() ? "" : result.error());
    if (!c.decodes) {
      EXPECT_NE(result.error().find("cannot come from"), std::string::npos) << result.error();
    } else {
      EXPECT_EQ(result.value().bitmap.width(), c.width);
    }
  }
}

TEST(PixelsBackedByData, PngChunkStatingMoreThanTheFileHoldsIsRefusedBeforeReading) {
  const Bytes picture = encodePng(test::makeGradientPicture(9, 7, true));
  constexpr std::size_t kAfterHeader = 8 + 25;  // signature, then the header chunk
  for (const char* type : {"eXIf", "tEXt", "zzZz", "IDAT"}) {
    SCOPED_TRACE(type);
    Bytes file(picture.begin(), picture.begin() + kAfterHeader);
    // A chunk stating 1 GiB, holding a few bytes; libpng would reserve an eXIf chunk's length.
    file.insert(file.end(), {0x40, 0, 0, 0});
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), {'M', 'M', 0, 42, 0, 0, 0, 0});
    const PictureResult result = loadPicture(file, pictureFormatNamed("PNG"));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("runs past the end"), std::string::npos) << result.error();
  }
  EXPECT_TRUE(loadPicture(picture, pictureFormatNamed("PNG")).ok());
}

TEST(PixelsBackedByData, MetafileDrawingAreaFollowsTheFileLength) {
  struct Case {
    std::size_t bytes;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0, kPixelsWithoutData},
      {200, kPixelsWithoutData + 200 * kMetafilePixelsPerByte},
      {std::size_t{1} << 20, kMaxMetafilePixels},
  };
  for (const Case& c : cases) EXPECT_EQ(metafilePixelLimit(c.bytes), c.expected) << c.bytes;

  const DecodeOptions natural;
  DecodeOptions screen;
  screen.coverWidth = 3840;
  screen.coverHeight = 2160;
  EXPECT_EQ(metafileRenderSize({8000, 8000}, natural, kPixelsWithoutData),
            (MetafileSize{2896, 2896}));
  EXPECT_EQ(metafileRenderSize({8000, 4500}, screen, kPixelsWithoutData),
            (MetafileSize{3840, 2160}))
      << "a 4K screen is always drawn at full size";
}

TEST(PixelsBackedByData, ShortMetafilesWithHugeFramesAreDrawnSmaller) {
  const std::vector<MetafileRectangle> shapes{{{0, 0, 8000, 8000}, 0x000000FF}};
  for (const auto& [format, bytes] :
       {std::pair{pictureFormatNamed("WMF"), encodeWmf(8000, 8000, shapes)},
        std::pair{pictureFormatNamed("EMF"), encodeEmf(8000, 8000, shapes)}}) {
    const PictureResult result = loadPicture(bytes, format);
    ASSERT_TRUE(result.ok()) << result.error();
    const Bitmap32& bitmap = result.value().bitmap;
    EXPECT_LE(std::int64_t{bitmap.width()} * bitmap.height(), metafilePixelLimit(bytes.size()));
    EXPECT_NEAR(bitmap.width(), bitmap.height(), 1) << "the aspect is kept";
    EXPECT_GT(result.value().naturalWidth, bitmap.width()) << "the natural size is kept";
  }
}

}  // namespace
}  // namespace glimmer
