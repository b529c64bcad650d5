// The frames of animated GIFs against ImageMagick's rendering of the same files
// (`convert X.gif -coalesce`), which applies every frame's disposal the way browsers do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/pictures/gif_animator.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "image_magick_support.h"
#include "support/program_run.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::normalised;

constexpr std::uint8_t kR = 0, kG = 1, kB = 2, kY = 4, kT = 3;

GifFrame gifFrame(Rect bounds, std::uint8_t fill, GifDisposal disposal,
                  std::vector<std::size_t> holes) {
  GifFrame frame;
  frame.bounds = bounds;
  frame.colors.assign(256, 0xFF000000u);
  frame.colors[kR] = 0xFFE02010;
  frame.colors[kG] = 0xFF10C020;
  frame.colors[kB] = 0xFF2030D0;
  frame.colors[kT] = 0xFFFFFFFF;
  frame.colors[kY] = 0xFFF0E000;
  frame.transparentIndex = kT;
  frame.indices.assign(static_cast<std::size_t>(bounds.width() * bounds.height()), fill);
  // A few pixels of another colour so that stretching or shifting would show.
  frame.indices[0] = kY;
  for (std::size_t hole : holes) frame.indices.at(hole) = kT;
  frame.delayMs = 100;
  frame.disposal = disposal;
  return frame;
}

struct GifCase {
  const char* label;
  bool loops;
  GifDisposal disposals[3];
};

// An 8 x 6 screen: frame 0 covers it with transparent holes, frames 1 and 2 cover parts of it
// (frame 1 overlaps frame 2), each with a transparent pixel.
GifImage threeFrames(const GifCase& c) {
  GifImage image;
  image.width = 8;
  image.height = 6;
  image.loops = c.loops;
  image.frames.push_back(gifFrame({0, 0, 8, 6}, kR, c.disposals[0], {9, 20, 47}));
  image.frames.push_back(gifFrame({2, 1, 6, 4}, kG, c.disposals[1], {5}));
  image.frames.push_back(gifFrame({4, 2, 8, 6}, kB, c.disposals[2], {6}));
  return image;
}

TEST(GifCoalesce, ComposedFramesMatchImageMagick) {
  const GifCase cases[] = {
      {"looping, previous then background",
       true,
       {GifDisposal::Leave, GifDisposal::Previous, GifDisposal::Background}},
      {"not looping, background then previous",
       false,
       {GifDisposal::Background, GifDisposal::Leave, GifDisposal::Previous}},
      {"looping, previous first",
       true,
       {GifDisposal::Previous, GifDisposal::Background, GifDisposal::Leave}},
  };
  int index = 0;
  for (const GifCase& c : cases) {
    test::ScratchDir dir;
    const GifImage written = threeFrames(c);
    test::writeFileBytes(dir / "in.gif", encodeGif(written));
    const auto expected =
        test::coalescedFrames(dir / "in.gif", "coalesce-" + std::to_string(index++), 3);

    GifResult decoded = loadGifFile(dir / "in.gif");
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().loops, c.loops) << c.label;
    GifAnimator animator(std::make_shared<GifImage>(decoded.value()));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(normalised(animator.renderFrame(k)), expected[static_cast<std::size_t>(k)])
          << c.label << ", frame " << k;
    }
  }
}

}  // namespace
}  // namespace glimmer
