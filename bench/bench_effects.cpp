#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bench_pictures.h"
#include "core/graphics/bitmap32.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {
namespace {

// Every built effect family runs whole transitions on the calling thread (copies run
// inline, no pacing) into an offscreen window at 1920 x 1080 and 3840 x 2160 with the step
// count of speed 4 ((W div 4) div 4 * 4). The cost of one frame, geometry and copies together,
// is reported as ms_per_frame (wall) and cpu_ms_per_frame (processor time, steadier on a shared
// machine); the frame budget is 9 ms.
//
// Each effect also times its own reference: copy_ms, a memcpy of the new picture into the
// window's pixels, taken right after the effect in the same memory, and copy_ratio, the frame
// against it. A reference taken once for the whole run made the ratios depend on which effects
// ran before (where the pages of a fresh 33 MB picture came from, how warm the caches were);
// one untimed transition before the timed one puts every effect's memory in the same state.
// fastest_copy_ms and fastest_copy_ratio do the same against a copy with non-temporal stores.

class InlineUi final : public UiDispatcher {
 public:
  void synchronize(const std::function<void()>& call) override { call(); }
  void post(std::function<void()> call) override { call(); }
  void processMessages() override {}
};

class StoppedClock final : public TickClock {
 public:
  std::uint32_t tickCount() override { return 0; }
  void sleep(std::uint32_t) override {}
};

using bench::patternPicture;

int speedFourSteps(int width) {
  return ((width / 4) / 4) * 4;
}

std::int64_t frameBytes(const benchmark::State& state) {
  return state.range(0) * state.range(1) * static_cast<std::int64_t>(sizeof(Pixel32));
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double processorMillisecondsSince(std::clock_t start) {
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A window that keeps its pixels but turns down composing in place, as a surface without
// pixels of its own would: frames are composed in the work picture and copied, which shows
// what composing in place saves.
class CopyOnlyWindowSurface final : public BitmapWindowSurface {
 public:
  using BitmapWindowSurface::BitmapWindowSurface;
  bool composeRect(const Rect&, const FrameComposer&) override { return false; }
};

void BM_MemcpyFrame(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(frameBytes(state));
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  double spent = 0;
  double processorSpent = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    std::memcpy(destination.data(), source.data(), bytes);
    benchmark::ClobberMemory();
    spent += millisecondsSince(start);
    processorSpent += processorMillisecondsSince(processorStart);
  }
  state.counters["ms_per_frame"] = spent / static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_frame"] = processorSpent / static_cast<double>(state.iterations());
}

// The fastest of a few whole-frame copies from the picture into the window: what a frame that
// writes every pixel of the window costs at least, in the memory the effect itself used. The
// fastest, as a copy that the machine's other work interrupted says nothing about the copy.
double referenceCopyMilliseconds(const Bitmap32& picture, Bitmap32& screen) {
  const std::size_t bytes = picture.pixels().size_bytes();
  double fastest = 0;
  for (int copy = 0; copy < 8; ++copy) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(screen.pixels().data(), picture.pixels().data(), bytes);
    benchmark::ClobberMemory();
    const double spent = millisecondsSince(start);
    if (copy == 0 || spent < fastest) fastest = spent;
  }
  return fastest;
}

// The fastest whole-frame copy this machine knows: non-temporal stores, which write the window's
// memory without reading it into the cache first. Frames that write every pixel can come near it
// at most; the ratio against it says how much room an effect has left.
double streamingCopyMilliseconds(const Bitmap32& picture, Bitmap32& screen) {
#if defined(__SSE2__)
  const std::size_t bytes = picture.pixels().size_bytes();
  const auto* from = reinterpret_cast<const __m128i*>(picture.pixels().data());
  auto* to = reinterpret_cast<__m128i*>(screen.pixels().data());
  // The pixel memory of a large picture starts on a page; a tail under 16 bytes is left out.
  if (reinterpret_cast<std::uintptr_t>(to) % 16 != 0) return 0;
  const std::size_t blocks = bytes / sizeof(__m128i);
  double fastest = 0;
  for (int copy = 0; copy < 8; ++copy) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < blocks; ++i) _mm_stream_si128(to + i, _mm_loadu_si128(from + i));
    _mm_sfence();
    benchmark::ClobberMemory();
    const double spent = millisecondsSince(start);
    if (copy == 0 || spent < fastest) fastest = spent;
  }
  return fastest;
#else
  (void)picture;
  (void)screen;
  return 0;
#endif
}

template <typename Window>
void runEffectFrames(benchmark::State& state) {
  const auto effect = static_cast<int>(state.range(2));
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const Bitmap32 newPicture = patternPicture(width, height, 1);
  const Bitmap32 oldPicture = patternPicture(width, height, 2);
  Window window(width, height);
  InlineUi ui;
  StoppedClock clock;
  const TransitionControl transitions;
  const auto runOnce = [&] {
    TransitionFrames frames(newPicture, oldPicture, window, ui, clock, transitions, 0,
                            speedFourSteps(width));
    RunEffect(frames, effect);
  };
  runOnce();
  std::int64_t frameCount = 0;
  double spent = 0;
  double processorSpent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TransitionFrames frames(newPicture, oldPicture, window, ui, clock, transitions, 0,
                            speedFourSteps(width));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    RunEffect(frames, effect);
    spent += millisecondsSince(start);
    processorSpent += processorMillisecondsSince(processorStart);
    frameCount += frames.FrameNumber;
  }
  const auto perFrame = static_cast<double>(std::max<std::int64_t>(frameCount, 1));
  const double copyMilliseconds = referenceCopyMilliseconds(newPicture, window.screen());
  state.counters["ms_per_frame"] = spent / perFrame;
  state.counters["cpu_ms_per_frame"] = processorSpent / perFrame;
  state.counters["frames"] = static_cast<double>(frameCount / state.iterations());
  state.counters["copy_ms"] = copyMilliseconds;
  state.counters["copy_ratio"] = spent / perFrame / copyMilliseconds;
  const double streamingMilliseconds = streamingCopyMilliseconds(newPicture, window.screen());
  if (streamingMilliseconds > 0) {
    state.counters["fastest_copy_ms"] = streamingMilliseconds;
    state.counters["fastest_copy_ratio"] = spent / perFrame / streamingMilliseconds;
  }
}

void BM_Effect(benchmark::State& state) {
  runEffectFrames<BitmapWindowSurface>(state);
}

// The composing families (zooms, fades) as they ran before frames were composed in place.
void BM_EffectThroughWorkPicture(benchmark::State& state) {
  runEffectFrames<CopyOnlyWindowSurface>(state);
}

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"});
  b->Args({1920, 1080});
  b->Args({3840, 2160});
}

void effects(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "effect"});
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    const EffectFamily* family = familyForEffect(effect);
    if (family == nullptr || family->run == nullptr) continue;  // not built yet
    b->Args({1920, 1080, effect});
    b->Args({3840, 2160, effect});
  }
  b->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MemcpyFrame)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Effect)->Apply(effects);
BENCHMARK(BM_EffectThroughWorkPicture)
    ->ArgNames({"w", "h", "effect"})
    ->ArgsProduct({{3840}, {2160}, {108, 112, 115, 116}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
