// A decode's memory follows what the data can hold and what the screen needs, not the header
// alone.
#include <gtest/gtest.h>
#include <tiffio.h>
#include <zlib.h>

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>

#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "pictures/picture_fixtures.h"
#include "support/test_support.h"

namespace {

// The largest single request made through operator new in this program since the last reset.
std::atomic<std::size_t> largestRequest{0};

}  // namespace

void* operator new(std::size_t size) {
  std::size_t seen = largestRequest.load(std::memory_order_relaxed);
  while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

// Not inlined: GCC 12 would see the free of a block that came from operator new where a test
// object is made, and call the pair mismatched, though both are this file's own.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace glimmer {
namespace {

using test::Bytes;

constexpr std::size_t kMiB = std::size_t{1} << 20;

void putBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendPngChunk(Bytes& out, const char* type, const Bytes& data) {
  putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  // By element: GCC 12 at -O2 takes a range insert after a small vector for a write past its end.
  Bytes typed(type, type + 4);
  std::ranges::copy(data, std::back_inserter(typed));
  out.insert(out.end(), typed.begin(), typed.end());
  putBigEndian32(
      out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A well-formed 8-bit RGB PNG header for width x height whose image data holds only `rows` rows.
Bytes shortPng(std::uint32_t width, std::uint32_t height, std::uint32_t rows) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBigEndian32(header, width);
  putBigEndian32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  appendPngChunk(out, "IHDR", header);
  Bytes raw(static_cast<std::size_t>(rows) * (1 + std::size_t{width} * 3), 0);
  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);
  appendPngChunk(out, "IDAT", packed);
  appendPngChunk(out, "IEND", {});
  return out;
}

// An uncompressed RGB TIFF header for width x height of which only the first row was written.
Bytes shortTiff(std::uint32_t width, std::uint32_t height) {
  test::ScratchDir dir;
  const auto file = dir / "short.tif";
  TIFF* tiff = TIFFOpen(file.string().c_str(), "w");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
  Bytes row(std::size_t{width} * 3, 0x80);
  TIFFWriteScanline(tiff, row.data(), 0, 0);
  TIFFClose(tiff);
  return test::readFileBytes(file);
}

// A small baseline JPEG whose frame header claims width x height.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
  Bytes jpeg = encodeJpeg(test::makeGradientPicture(16, 16, false), 90);
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return jpeg;
}

// Run-length data that names a few rows and then simply stops, without an end code.
Bytes rleWithoutEnd(int bitCount) {
  Bytes rle;
  for (int row = 0; row < 20; ++row) rle.insert(rle.end(), {4, 0x11, 0, 0});
  return test::rleBmpFile(bitCount, 4, 16'800'000, {0xFF000000, 0xFFFF0000}, rle);
}

TEST(DecodeMemory, HeadersClaimingMoreThanTheDataHoldsFailBeforeReservingThePicture) {
  struct Case {
    const char* name;
    PictureFormat format;
    Bytes bytes;
  };
  const std::vector<Case> cases{
      {"RLE8 bitmap", pictureFormatNamed("BMP"), rleWithoutEnd(8)},
      {"RLE4 bitmap", pictureFormatNamed("BMP"), rleWithoutEnd(4)},
      {"PNG", pictureFormatNamed("PNG"), shortPng(10'000, 10'000, 4)},
      {"TIFF", pictureFormatNamed("TIFF"), shortTiff(10'000, 10'000)},
      {"JPEG", pictureFormatNamed("JPEG"), jpegClaiming(30'000, 4'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    largestRequest = 0;
    PictureResult result = loadPicture(c.bytes, c.format);
    EXPECT_FALSE(result.ok());
    EXPECT_LT(largestRequest.load(), 16 * kMiB);
  }
}

TEST(DecodeMemory, RunLengthEndCodeMayLeaveMostOfALargePictureUnnamed) {
  // Line ends, moves and the end code skip pixels for a few bytes, so a tiny file can be a
  // complete large picture: the bound is completeness, not the byte count.
  const Bytes rle{2, 1, 0, 0, 0, 2, 10, 200, 3, 1, 0, 1};
  PictureResult result = loadPicture(test::rleBmpFile(8, 2000, 1500, {0xFF000000, 0xFFFF0000}, rle),
                                     pictureFormatNamed("BMP"));
  ASSERT_TRUE(result.ok()) << result.error();
  const Bitmap32& bitmap = result.value().bitmap;
  EXPECT_EQ(bitmap.width(), 2000);
  EXPECT_EQ(bitmap.pixel(1, 1499), 0xFFFF0000u);  // first row of a bottom-up file
  EXPECT_EQ(bitmap.pixel(12, 1499 - 201), 0xFFFF0000u);
  EXPECT_EQ(bitmap.pixel(15, 1499 - 201), 0xFF000000u);
  EXPECT_EQ(bitmap.pixel(1999, 0), 0xFF000000u);
}

// A plain grey JPEG of any size, written a row at a time.
Bytes greyJpeg(int width, int height, std::uint8_t level) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
  jpeg_mem_dest(&info, &output, &outputSize);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 50, TRUE);
  jpeg_start_compress(&info, TRUE);
  Bytes row(static_cast<std::size_t>(width), level);
  JSAMPROW rowPointer = row.data();
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, &rowPointer, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(output, output + outputSize);
  std::free(output);
  return bytes;
}

TEST(DecodeMemory, JpegAboveThePixelLimitLoadsAtAScaleThatFits) {
  // 144 million pixels, above the 2^27 a bitmap may hold; half size fits.
  const Bytes jpeg = greyJpeg(12'000, 12'000, 90);
  struct Case {
    const char* name;
    DecodeOptions options;
    int decodedWidth;
  };
  DecodeOptions screen;
  screen.drawnSize = [](int, int) { return CoverSize{1500, 1500}; };
  for (const Case& c :
       {Case{"natural size asked for", {}, 6000}, Case{"drawn at 1500 x 1500", screen, 1500}}) {
    SCOPED_TRACE(c.name);
    PictureResult result = loadPicture(jpeg, pictureFormatNamed("JPEG"), c.options);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().naturalWidth, 12'000);
    EXPECT_EQ(result.value().bitmap.width(), c.decodedWidth);
    EXPECT_EQ(result.value().bitmap.height(), c.decodedWidth);
    EXPECT_NEAR(static_cast<int>(result.value().bitmap.pixel(100, 100) & 0xFF), 90, 2);
  }
}

TEST(DecodeMemory, JpegScaleFallsBackUntilThePictureFitsThePixelLimit) {
  struct Case {
    int width, height, eighths, expected;
  };
  for (const Case& c :
       {Case{20'000, 15'000, 8, 4}, Case{12'000, 12'000, 8, 4}, Case{11'000, 11'000, 8, 8},
        Case{60'000, 60'000, 8, 1}, Case{20'000, 15'000, 2, 2}, Case{65'000, 65'000, 4, 1}}) {
    EXPECT_EQ(jpegScaleWithinLimit(c.width, c.height, c.eighths), c.expected)
        << c.width << "x" << c.height << " at " << c.eighths << "/8";
  }
}

}  // namespace
}  // namespace glimmer
