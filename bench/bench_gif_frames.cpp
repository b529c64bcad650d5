#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/app/window/gif_animation.h"
#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/gif_transparency.h"

namespace glimmer {
namespace {

// One animation step of a GIF stretched over a 1920 x 1080 slide, against one copy of that
// slide: the step may cost that copy plus the rectangle the frame changed. The GIF is 480 x 270
// shown four times enlarged, 100 frames each painting a 32 x 32 square somewhere new.
constexpr int ScreenWidth = 1920, ScreenHeight = 1080;
constexpr int GifWidth = 480, GifHeight = 270, FrameCount = 100, Square = 32;

class IdleBackend : public TimerBackend {
 public:
  void start(std::uint32_t) override {}
  void stop() override {}
};

class IdleTimers : public TimerFactory {
 public:
  std::unique_ptr<TimerBackend> createTimer(std::function<void()>) override {
    return std::make_unique<IdleBackend>();
  }
};

Bitmap32 patternBitmap(int width, int height) {
  Bitmap32 bitmap(width, height);
  std::uint32_t seed = 12345;
  for (Pixel32& pixel : bitmap.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed | 0xFF000000u;
  }
  return bitmap;
}

std::shared_ptr<GifImage> squaresGif() {
  auto image = std::make_shared<GifImage>();
  image->width = GifWidth;
  image->height = GifHeight;
  image->loops = true;
  for (int k = 0; k < FrameCount; ++k) {
    GifFrame frame;
    frame.colors.assign(256, 0xFF000000u);
    for (int i = 0; i < 256; ++i) frame.colors[static_cast<std::size_t>(i)] |= i * 0x010203u;
    frame.transparentIndex = 0;
    frame.delayMs = 100;
    if (k == 0) {
      frame.bounds = {0, 0, GifWidth, GifHeight};
    } else {
      const int left = (k * 97) % (GifWidth - Square), top = (k * 53) % (GifHeight - Square);
      frame.bounds = {left, top, left + Square, top + Square};
    }
    frame.indices.assign(static_cast<std::size_t>(frame.bounds.width() * frame.bounds.height()),
                         static_cast<std::uint8_t>(k + 1));
    image->frames.push_back(std::move(frame));
  }
  return image;
}

std::int64_t screenBytes() {
  return std::int64_t{ScreenWidth} * ScreenHeight * static_cast<std::int64_t>(sizeof(Pixel32));
}

void BM_SlideCopy(benchmark::State& state) {
  const Bitmap32 slide = patternBitmap(ScreenWidth, ScreenHeight);
  Bitmap32 display(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    surfaceCopy(display, display.bounds(), slide, slide.bounds());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * screenBytes());
}

// The step as the slideshow runs it, the copy into the display bitmap included. The first
// frame of each round covers the whole GIF and so redraws the whole picture; with range 0 those
// steps are left out of the timing, so that only the 99 square steps count.
void BM_GifFrameStep(benchmark::State& state) {
  const bool countWholeFrames = state.range(0) != 0;
  IdleTimers timers;
  SaverEvents events;
  Bitmap32 display(ScreenWidth, ScreenHeight);
  GifAnimation animation(timers, events, [&display](const Bitmap32& slide) {
    surfaceCopy(display, display.bounds(), slide, slide.bounds());
  });
  animation.LoadGif({std::make_shared<GifAnimator>(squaresGif()),
                     patternBitmap(ScreenWidth, ScreenHeight),
                     {0, 0, ScreenWidth, ScreenHeight},
                     0});
  for (auto _ : state) {
    const bool whole = animation.GifFrameIndex() == 0;
    if (whole && !countWholeFrames) state.PauseTiming();
    animation.GifTimerTimer();
    benchmark::ClobberMemory();
    if (whole && !countWholeFrames) state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * screenBytes());
}

// What a step would cost drawing the slide from scratch each time: a copy of the slide, the
// whole frame stretched over it, and the copy into the display bitmap.
void BM_GifFrameFromScratch(benchmark::State& state) {
  const Bitmap32 background = patternBitmap(ScreenWidth, ScreenHeight);
  Bitmap32 display(ScreenWidth, ScreenHeight);
  GifAnimator animator(squaresGif());
  int k = 0;
  for (auto _ : state) {
    Bitmap32 frame = animator.renderFrame(k);
    MakeGifFrameTransparent(frame, frame.bounds(), std::nullopt, 0);
    frame.drawMode = DrawMode::Blend;
    frame.stretchFilter = StretchFilter::Linear;
    Bitmap32 slide = background;
    drawBitmapStretched(slide, slide.bounds(), frame, frame.bounds());
    surfaceCopy(display, display.bounds(), slide, slide.bounds());
    benchmark::ClobberMemory();
    k = (k + 1) % FrameCount;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * screenBytes());
}

BENCHMARK(BM_SlideCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GifFrameStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GifFrameFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
