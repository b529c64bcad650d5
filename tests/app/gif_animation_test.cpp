/*
 * Plays small GIFs over a slide background and checks both the pixels and the timer. LoadGif takes
 * the animator, the background, the item's rectangle and the back colour, AnimateGif then starts
 * the timer, and the tests call GifTimerTimer by hand in place of real ticks. Each tick draws the
 * current frame, hands the finished slide to the callback that fills Shown's screen, reports the
 * frame number to the FrameLog and arms the timer for the frame after it. The expected pixels come
 * from a separate path that composes the frame anew with its own animator.
 */
#include "core/app/window/gif_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/gif_transparency.h"
#include "support/idle_timers.h"

namespace glimmer {
namespace {

using test::IdleTimers;

class FrameLog : public SaverEvents {
 public:
  void gifFrameShown(int frame) override { frames.push_back(frame); }
  std::vector<int> frames;
};

constexpr Pixel32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr std::uint8_t kR = 0, kG = 1, kB = 2, kT = 3;

// The fill must be red, green or blue, since anything that is neither red nor green gets the blue
// index. The bounds must hold at least one pixel because the hole is written at size / 2: a 7 x 5
// frame has 35 indices, so index 17 is the hole, at column 3 of row 2.
GifFrame frameOf(Rect bounds, Pixel32 fill, GifDisposal disposal, int delayMs) {
  GifFrame frame;
  frame.bounds = bounds;
  frame.colors.assign(256, 0xFF000000u);
  frame.colors[kR] = kRed;
  frame.colors[kG] = kGreen;
  frame.colors[kB] = kBlue;
  frame.colors[kT] = 0xFFFFFFFF;
  // Transparency hangs on this index alone; the palette entry behind it is an opaque white, which
  // would show up on the slide if the hole were painted.
  frame.transparentIndex = kT;
  const std::uint8_t index = fill == kRed ? kR : fill == kGreen ? kG : kB;
  frame.indices.assign(static_cast<std::size_t>(bounds.width() * bounds.height()), index);
  // A transparent hole in the middle of every frame.
  frame.indices[frame.indices.size() / 2] = kT;
  frame.delayMs = delayMs;
  frame.disposal = disposal;
  return frame;
}

// A 7 x 5 screen whose frames cover parts of it with every disposal.
std::shared_ptr<GifImage> animatedImage(bool loops) {
  auto image = std::make_shared<GifImage>();
  image->width = 7;
  image->height = 5;
  image->loops = loops;
  image->frames.push_back(frameOf({0, 0, 7, 5}, kRed, GifDisposal::Leave, 300));
  image->frames.push_back(frameOf({1, 1, 4, 3}, kGreen, GifDisposal::Previous, 100));
  // The delay of 0 is there to reach the lower limit on delays in the timing test.
  image->frames.push_back(frameOf({4, 2, 7, 5}, kBlue, GifDisposal::Background, 0));
  image->frames.push_back(frameOf({2, 0, 3, 5}, kGreen, GifDisposal::Leave, 40));
  return image;
}

Bitmap32 gradientBackground(int width, int height) {
  Bitmap32 background(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The column goes into the green byte and the row into blue, so neighbouring pixels differ
      // and a shifted slide is noticed. Large columns carry into red: x = 89 gives 623, or 0x26F,
      // hence red 2 and green 0x6F.
      background.row(y)[x] = 0xFF000000u | static_cast<Pixel32>((x * 7) << 8 | (y * 5));
    }
  }
  return background;
}

// The slide as drawn from scratch: the background, then the whole frame stretched over it.
Bitmap32 composedFromScratch(const GifImage& image, int k, const Bitmap32& background,
                             const Rect& itemRect, ColorValue backColor) {
  // A new animator on a copy of the image keeps the expected slide free of any state the animation
  // under test has built up.
  GifAnimator animator(std::make_shared<GifImage>(image));
  Bitmap32 frame = animator.renderFrame(k);
  MakeGifFrameTransparent(frame, frame.bounds(),
                          image.frames[static_cast<std::size_t>(k)].transparentColor(), backColor);
  frame.drawMode = DrawMode::Blend;
  frame.stretchFilter = StretchFilter::Linear;
  Bitmap32 slide = background;
  drawBitmapStretched(slide, itemRect, frame, frame.bounds());
  return slide;
}

// The members are built in this order and destroyed in reverse, so timers, log and screen exist
// for as long as the animation that uses them. The callback holds this object's address, so a
// Shown must stay where it was made.
struct Shown {
  IdleTimers timers;
  FrameLog log;
  Bitmap32 screen;
  GifAnimation animation{timers, log, [this](const Bitmap32& slide) { screen = slide; }};
};

TEST(GifAnimation, EachTickShowsTheSameSlideAsDrawingTheFrameFromScratch) {
  const Bitmap32 background = gradientBackground(90, 60);
  // Stretches that are not whole multiples, a rectangle partly off the slide, and no stretch.
  const Rect itemRects[] = {{3, 2, 80, 57}, {-20, 10, 70, 75}, {5, 5, 12, 10}, {10, 10, 100, 51}};
  for (const Rect& itemRect : itemRects) {
    Shown shown;
    const auto image = animatedImage(true);
    shown.animation.LoadGif({std::make_shared<GifAnimator>(image), background, itemRect, 0x123456});
    shown.animation.AnimateGif();
    // Nine ticks over four frames go round twice and come back to frame 0, so the step from the
    // last frame to the first is compared as well.
    for (int tick = 0; tick < 9; ++tick) {
      // Read before the tick, because the tick draws this frame and then moves the index on.
      const int k = shown.animation.GifFrameIndex();
      shown.animation.GifTimerTimer();
      const Bitmap32 expected = composedFromScratch(*image, k, background, itemRect, 0x123456);
      ASSERT_TRUE(std::ranges::equal(shown.screen.pixels(), expected.pixels()))
          << "item rect left " << itemRect.left << ", tick " << tick << ", frame " << k;
    }
  }
}

TEST(GifAnimation, LoopingGifCyclesWithTheDelayOfTheFrameThatComesNext) {
  struct Case {
    bool loops;
    std::vector<int> frames;
    std::vector<std::uint32_t> intervals;  // armed after each tick; 0 = timer left off
  };
  // The frames carry delays of 300, 100, 0 and 40 ms. After frame 0 is shown the timer takes frame
  // 1's 100, then the minimum in place of frame 2's 0, then 40; a looping GIF goes on with frame
  // 0's 300, while the other switches its timer off after the last frame.
  const Case cases[] = {
      {true, {0, 1, 2, 3, 0, 1}, {100, GifAnimation::MinimumFrameDelayMs, 40, 300, 100, 10}},
      {false, {0, 1, 2, 3}, {100, GifAnimation::MinimumFrameDelayMs, 40, 0}},
  };
  for (const Case& c : cases) {
    Shown shown;
    shown.animation.LoadGif({std::make_shared<GifAnimator>(animatedImage(c.loops)),
                             gradientBackground(20, 20),
                             {0, 0, 20, 20},
                             0});
    shown.animation.AnimateGif();
    EXPECT_TRUE(shown.animation.timer().enabled());
    EXPECT_EQ(shown.animation.timer().interval(), 1u) << "frame 0 is drawn again at once";
    std::vector<std::uint32_t> intervals;
    for (std::size_t tick = 0; tick < c.frames.size(); ++tick) {
      shown.animation.GifTimerTimer();
      intervals.push_back(shown.animation.timer().enabled() ? shown.animation.timer().interval()
                                                            : 0);
    }
    EXPECT_EQ(shown.log.frames, c.frames) << c.loops;
    EXPECT_EQ(intervals, c.intervals) << c.loops;
  }
}

TEST(GifAnimation, OneFrameGifAndStoppedGifDoNotAnimate) {
  Shown shown;
  auto still = std::make_shared<GifImage>();
  still->width = 2;
  still->height = 2;
  still->loops = true;
  still->frames.push_back(frameOf({0, 0, 2, 2}, kRed, GifDisposal::Leave, 100));
  shown.animation.LoadGif(
      {std::make_shared<GifAnimator>(still), gradientBackground(4, 4), {0, 0, 4, 4}, 0});
  shown.animation.AnimateGif();
  EXPECT_FALSE(shown.animation.timer().enabled());

  shown.animation.LoadGif({std::make_shared<GifAnimator>(animatedImage(true)),
                           gradientBackground(4, 4),
                           {0, 0, 4, 4},
                           0});
  shown.animation.AnimateGif();
  shown.animation.StopGif();
  EXPECT_FALSE(shown.animation.timer().enabled());
  // StopGif came before any tick, so an empty log also shows that AnimateGif itself draws nothing.
  shown.animation.GifTimerTimer();  // a tick already queued finds nothing to draw
  EXPECT_TRUE(shown.log.frames.empty());
}

}  // namespace
}  // namespace glimmer
