#include <gtest/gtest.h>

#include <memory>

#include "core/pictures/gif_animator.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"

namespace glimmer {
namespace {

constexpr Pixel32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kClear = 0;
constexpr std::uint8_t kR = 0, kG = 1, kB = 2, kT = 3;  // colour indices; 3 is transparent

std::vector<Pixel32> palette() {
  std::vector<Pixel32> colors(256, 0xFF000000);
  colors[kR] = kRed;
  colors[kG] = kGreen;
  colors[kB] = kBlue;
  colors[kT] = 0xFFFFFFFF;
  return colors;
}

GifFrame frame(Rect bounds, std::vector<std::uint8_t> indices, GifDisposal disposal, int delayMs) {
  GifFrame f;
  f.bounds = bounds;
  f.indices = std::move(indices);
  f.colors = palette();
  f.transparentIndex = kT;
  f.delayMs = delayMs;
  f.disposal = disposal;
  return f;
}

// A 4 x 2 screen: frame 0 covers it (blue at (2,0), right half otherwise transparent), frame 1
// paints green over the top-right pair with the disposal under test, frame 2 a blue dot at (3,1).
GifImage threeFrames(GifDisposal secondDisposal) {
  GifImage image;
  image.width = 4;
  image.height = 2;
  image.loops = true;
  image.frames.push_back(
      frame({0, 0, 4, 2}, {kR, kR, kB, kT, kR, kR, kT, kT}, GifDisposal::Leave, 100));
  image.frames.push_back(frame({2, 0, 4, 1}, {kG, kG}, secondDisposal, 50));
  image.frames.push_back(frame({3, 1, 4, 2}, {kB}, GifDisposal::Leave, 0));
  return image;
}

std::vector<Pixel32> pixelsOf(const Bitmap32& bitmap) {
  return {bitmap.pixels().begin(), bitmap.pixels().end()};
}

GifImage decoded(const GifImage& image) {
  GifResult result = loadGif(encodeGif(image));
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error());
  return result.ok() ? result.value() : GifImage{};
}

TEST(Gif, FramesRenderWithEachDisposal) {
  struct Case {
    GifDisposal disposal;
    std::vector<Pixel32> frame2;
  };
  const Case cases[] = {
      {GifDisposal::Unspecified, {kRed, kRed, kGreen, kGreen, kRed, kRed, kClear, kBlue}},
      {GifDisposal::Leave, {kRed, kRed, kGreen, kGreen, kRed, kRed, kClear, kBlue}},
      {GifDisposal::Background, {kRed, kRed, kClear, kClear, kRed, kRed, kClear, kBlue}},
      {GifDisposal::Previous, {kRed, kRed, kBlue, kClear, kRed, kRed, kClear, kBlue}},
  };
  for (const Case& c : cases) {
    GifAnimator animator(std::make_shared<GifImage>(decoded(threeFrames(c.disposal))));
    const int label = static_cast<int>(c.disposal);
    EXPECT_EQ(pixelsOf(animator.renderFrame(0)),
              (std::vector<Pixel32>{kRed, kRed, kBlue, kClear, kRed, kRed, kClear, kClear}))
        << label;
    EXPECT_EQ(pixelsOf(animator.renderFrame(1)),
              (std::vector<Pixel32>{kRed, kRed, kGreen, kGreen, kRed, kRed, kClear, kClear}))
        << label;
    EXPECT_EQ(pixelsOf(animator.renderFrame(2)), c.frame2) << label;
    // Going back to an earlier frame and forward again gives the same pictures.
    EXPECT_EQ(pixelsOf(animator.renderFrame(1))[2], kGreen) << label;
    EXPECT_EQ(pixelsOf(animator.renderFrame(2)), c.frame2) << label;
  }
}

TEST(Gif, FramePropertiesAreReported) {
  GifImage image = decoded(threeFrames(GifDisposal::Previous));
  ASSERT_EQ(image.frameCount(), 3);
  EXPECT_TRUE(image.loops);
  EXPECT_TRUE(image.isTransparent());
  EXPECT_EQ(image.frames[0].delayMs, 100);
  EXPECT_EQ(image.frames[1].delayMs, 50);
  EXPECT_EQ(image.frames[2].delayMs, 0);
  EXPECT_EQ(image.frames[1].disposal, GifDisposal::Previous);
  EXPECT_EQ(image.frames[0].transparentColor(), std::optional<Pixel32>(0xFFFFFFFF));
  EXPECT_EQ(image.frames[1].bounds, (Rect{2, 0, 4, 1}));

  GifImage plain = threeFrames(GifDisposal::Leave);
  plain.loops = false;
  for (GifFrame& f : plain.frames) f.transparentIndex.reset();
  GifImage still = decoded(plain);
  EXPECT_FALSE(still.loops);
  EXPECT_FALSE(still.isTransparent());
  EXPECT_EQ(still.frames[0].transparentColor(), std::nullopt);
}

TEST(Gif, UncoveredAreaIsBackgroundColourWithoutTransparency) {
  GifImage image;
  image.width = 3;
  image.height = 1;
  GifFrame only = frame({1, 0, 2, 1}, {kG}, GifDisposal::Leave, 0);
  only.transparentIndex.reset();
  image.frames.push_back(only);
  GifAnimator animator(std::make_shared<GifImage>(decoded(image)));
  // The writer leaves no global colour table, so the screen background is black.
  EXPECT_EQ(pixelsOf(animator.renderFrame(0)),
            (std::vector<Pixel32>{0xFF000000, kGreen, 0xFF000000}));
}

TEST(Gif, StillLoaderGivesFrameZeroWithTransparentPixels) {
  PictureResult result =
      loadPicture(encodeGif(threeFrames(GifDisposal::Leave)), pictureFormatNamed("GIF"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(pixelsOf(result.value().bitmap),
            (std::vector<Pixel32>{kRed, kRed, kBlue, kClear, kRed, kRed, kClear, kClear}));
}

TEST(Gif, InterlacedRowsArePutInPlace) {
  // Written rows in interlaced storage order; row r carries colour index r.
  constexpr int kHeight = 11;
  GifImage image;
  image.width = 1;
  image.height = kHeight;
  std::vector<std::uint8_t> stored;
  for (int start : {0, 4, 2, 1}) {
    for (int y = start; y < kHeight; y += start == 0 || start == 4 ? 8 : start == 2 ? 4 : 2) {
      stored.push_back(static_cast<std::uint8_t>(y));
    }
  }
  image.frames.push_back(frame({0, 0, 1, kHeight}, stored, GifDisposal::Leave, 0));
  image.frames[0].transparentIndex.reset();
  for (int i = 0; i < kHeight; ++i)
    image.frames[0].colors[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<Pixel32>(i);
  std::vector<std::uint8_t> bytes = encodeGif(image);
  // Set the interlace flag of the image descriptor (after the 0x2C separator) without reordering.
  for (std::size_t i = 13; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0x2C) {
      bytes[i + 9] |= 0x40;
      break;
    }
  }
  GifResult result = loadGif(bytes);
  ASSERT_TRUE(result.ok()) << result.error();
  GifAnimator animator(std::make_shared<GifImage>(result.value()));
  const Bitmap32& rendered = animator.renderFrame(0);
  for (int y = 0; y < kHeight; ++y)
    EXPECT_EQ(rendered.pixel(0, y) & 0xFF, static_cast<Pixel32>(y)) << y;
}

TEST(Gif, OversizedScreenFails) {
  GifImage image = threeFrames(GifDisposal::Leave);
  image.width = 65535;
  image.height = 65535;
  GifResult result = loadGif(encodeGif(image));
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("too large"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace glimmer
