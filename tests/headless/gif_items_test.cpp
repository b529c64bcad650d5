// Animated GIF items as the event log and the recorded screens of a headless run show them.
#include <gtest/gtest.h>

#include "core/pictures/gif_image.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "headless_harness.h"

namespace glimmer::test {
namespace {

constexpr std::uint8_t kR = 0, kG = 1, kB = 2, kT = 3;

// One frame of a 32 x 24 GIF, filled with one colour index.
GifFrame gifFrame(Rect bounds, std::uint8_t index, GifDisposal disposal, int delayMs) {
  GifFrame frame;
  frame.bounds = bounds;
  frame.colors.assign(256, 0xFF000000u);
  frame.colors[kR] = Red;
  frame.colors[kG] = Green;
  frame.colors[kB] = Blue;
  frame.colors[kT] = White;
  frame.transparentIndex = kT;
  frame.indices.assign(static_cast<std::size_t>(bounds.width() * bounds.height()), index);
  frame.delayMs = delayMs;
  frame.disposal = disposal;
  return frame;
}

// Frame 0 is red with a transparent top-left corner; frame 1 puts a green square over it and is
// undone afterwards; frame 2 a blue square that is cleared afterwards.
GifImage threeFrameGif(bool loops) {
  GifImage image;
  image.width = 32;
  image.height = 24;
  image.loops = loops;
  GifFrame first = gifFrame({0, 0, 32, 24}, kR, GifDisposal::Leave, 300);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) first.indices[static_cast<std::size_t>(y * 32 + x)] = kT;
  }
  image.frames.push_back(first);
  image.frames.push_back(gifFrame({8, 8, 16, 16}, kG, GifDisposal::Previous, 100));
  image.frames.push_back(gifFrame({16, 8, 24, 16}, kB, GifDisposal::Background, 200));
  return image;
}

void addGif(HeadlessHarness& harness, const GifImage& image) {
  TItemRecord item;
  item.Extension = ".gif";
  harness.contents.items.push_back({item, encodeGif(image), true});
}

// The screen each gif_frame event showed: the first screen recorded after it.
std::vector<Bitmap32> gifScreens(const HeadlessHarness& harness) {
  std::vector<Bitmap32> screens;
  bool waiting = false;
  for (const auto& event : harness.events()) {
    if (event["event"] == "gif_frame") waiting = true;
    if (event["event"] != "screen_changed" || !waiting) continue;
    waiting = false;
    auto loaded = loadPictureFile(harness.framesFolder() / event["file"].get<std::string>());
    EXPECT_TRUE(loaded.ok());
    screens.push_back(loaded.ok() ? std::move(loaded.value().bitmap) : Bitmap32());
  }
  return screens;
}

std::vector<int> framesOf(const HeadlessHarness& harness) {
  std::vector<int> frames;
  for (const auto& event : harness.eventsNamed("gif_frame")) frames.push_back(event["frame"]);
  return frames;
}

std::vector<std::uint64_t> gapsOf(const HeadlessHarness& harness) {
  const auto shown = harness.eventsNamed("item_shown");
  std::uint64_t last = shown.empty() ? 0 : shown.front()["t"].get<std::uint64_t>();
  std::vector<std::uint64_t> gaps;
  for (const auto& event : harness.eventsNamed("gif_frame")) {
    gaps.push_back(event["t"].get<std::uint64_t>() - last);
    last = event["t"];
  }
  return gaps;
}

// The 160 x 120 screen shows the GIF five times enlarged: GIF pixel (x, y) at screen centre
// (5x + 2, 5y + 2).
Pixel32 at(const Bitmap32& screen, int gifX, int gifY) {
  return screen.pixel(5 * gifX + 2, 5 * gifY + 2);
}

TEST(GifItems, LoopingGifCyclesWithTheDelayOfTheNextFrame) {
  HeadlessHarness harness;
  addGif(harness, threeFrameGif(true));
  ASSERT_EQ(harness.run(1.25), 0);
  EXPECT_EQ(framesOf(harness), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  // Frame 0 is drawn again 1 ms after the item went on screen, then each frame waits the delay
  // of the frame after it.
  EXPECT_EQ(gapsOf(harness), (std::vector<std::uint64_t>{1, 100, 200, 300, 100, 200, 300}));

  const auto screens = gifScreens(harness);
  ASSERT_EQ(screens.size(), 7u);
  struct Expected {
    int screen;
    Pixel32 square1, square2;
  };
  for (const Expected& e : {Expected{0, Red, Red}, Expected{1, Green, Red}, Expected{2, Red, Blue},
                            Expected{3, Red, Red}}) {
    EXPECT_EQ(at(screens[static_cast<std::size_t>(e.screen)], 12, 12), e.square1) << e.screen;
    EXPECT_EQ(at(screens[static_cast<std::size_t>(e.screen)], 20, 12), e.square2) << e.screen;
  }
}

TEST(GifItems, TransparentPixelsShowTheSlideUnderTheGif) {
  HeadlessHarness harness;
  // Both gradient colours alike: the background is one flat colour.
  harness.contents.trailer.BackColor = 0x00336699;
  harness.contents.trailer.BackColor2 = 0x00336699;
  constexpr Pixel32 Background = 0xFF996633;
  addGif(harness, threeFrameGif(false));
  ASSERT_EQ(harness.run(1), 0);
  const auto screens = gifScreens(harness);
  ASSERT_EQ(screens.size(), 3u);
  for (const Bitmap32& screen : screens) EXPECT_EQ(at(screen, 3, 3), Background);
  EXPECT_EQ(at(screens[2], 20, 12), Blue) << "the last frame keeps its own pixels";
  EXPECT_EQ(at(screens[2], 12, 12), Red) << "frame 1's square is undone";
}

TEST(GifItems, NonLoopingGifStopsOnItsLastFrameAndOneFrameGifDoesNotAnimate) {
  HeadlessHarness harness;
  addGif(harness, threeFrameGif(false));
  ASSERT_EQ(harness.run(3), 0);
  EXPECT_EQ(framesOf(harness), (std::vector<int>{0, 1, 2}));

  HeadlessHarness still;
  GifImage one = threeFrameGif(true);
  one.frames.resize(1);
  addGif(still, one);
  ASSERT_EQ(still.run(3), 0);
  EXPECT_TRUE(still.eventsNamed("gif_frame").empty());
  EXPECT_EQ(at(still.lastFrame(), 12, 12), Red);
}

}  // namespace
}  // namespace glimmer::test
