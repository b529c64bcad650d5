/*
 * Encodes screens of repeatable noise as PNG, decodes them with the project's own decoder and
 * compares every pixel, with alpha expected to be opaque. Walking the chunks also checks that a
 * file has one header, one data chunk and one end. One encoder object is used for all sizes, so
 * bytes left from an earlier screen would show. An empty screen must be refused, and the one-off
 * function must give the same bytes as the encoder.
 */
#include "headless/screen_png.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/pictures/picture_result.h"
#include "core/pictures/png_decoder.h"

namespace glimmer {
namespace {

// Noise in every channel, alpha included, so that each byte of the Sub filter matters and the
// encoder must drop alpha rather than carry it.
Bitmap32 noiseScreen(int width, int height, std::uint32_t seed) {
  Bitmap32 screen(width, height);
  for (auto& pixel : screen.pixels()) {
    // Unsigned arithmetic wraps, so the same seed gives the same screen everywhere.
    seed = seed * 1664525u + 1013904223u;
    pixel = seed ^ (seed >> 13);
  }
  return screen;
}

// Starts after the eight-byte PNG signature. A chunk is a four-byte length, a four-byte type, the
// data and a four-byte checksum, so the next one is 12 + length bytes on. The header chunk, with
// 13 bytes of data at position 8, leads to 8 + 25 = 33. The loop condition makes sure that length
// and type can be read.
std::size_t countChunks(const std::vector<std::uint8_t>& png, std::string_view type) {
  std::size_t count = 0;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::size_t length = std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 |
                               std::size_t{png[at + 2]} << 8 | png[at + 3];
    if (std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4) == type) ++count;
    at += 12 + length;
  }
  return count;
}

TEST(ScreenPng, ReadsBackAsTheScreenWithoutItsAlpha) {
  struct Case {
    int width, height;
  };
  // One encoder for all: a smaller screen after a larger one must not keep the larger's bytes.
  ScreenPngEncoder encoder;
  // The largest screen comes first, so each later one is encoded with an encoder that has already
  // held more. The others cover a single pixel, a single row and column, and odd widths.
  for (const Case& c :
       {Case{700, 2100}, Case{1, 1}, Case{1, 9}, Case{9, 1}, Case{5, 3}, Case{1001, 4}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Bitmap32 screen = noiseScreen(c.width, c.height, 77);
    const auto bytes = encoder.encode(screen);
    const std::vector<std::uint8_t> png(bytes.begin(), bytes.end());
    EXPECT_EQ(countChunks(png, "IHDR"), 1u);
    EXPECT_EQ(countChunks(png, "IDAT"), 1u);
    EXPECT_EQ(countChunks(png, "IEND"), 1u);
    const LoadedPicture decoded = decodePng(png);
    ASSERT_EQ(decoded.bitmap.width(), c.width);
    ASSERT_EQ(decoded.bitmap.height(), c.height);
    const auto in = screen.pixels();
    const auto out = decoded.bitmap.pixels();
    // Differences are counted and checked once, because the first screen alone has 1,470,000
    // pixels and a check on each could flood the output.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < in.size(); ++i)
      if (out[i] != (in[i] | 0xFF000000u)) ++differing;
    EXPECT_EQ(differing, 0u);
  }
}

TEST(ScreenPng, AScreenWithoutPixelsIsRefused) {
  EXPECT_THROW(encodeScreenPng(Bitmap32(0, 0)), PictureError);
}

TEST(ScreenPng, TheOneOffFormIsTheEncodersBytes) {
  const Bitmap32 screen = noiseScreen(64, 48, 5);
  ScreenPngEncoder encoder;
  const auto bytes = encoder.encode(screen);
  EXPECT_EQ(encodeScreenPng(screen), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace
}  // namespace glimmer
