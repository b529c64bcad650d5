#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "core/graphics/bitmap32.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "core/platform/tick_clock.h"
#include "core/transitions/effect_captions.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/start_transition.h"
#include "core/transitions/step_count.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_random.h"

namespace glimmer {
namespace {

// Every effect whose family is built runs whole transitions at 1920 x 1080 and 3840 x 2160 with
// the step count of speed 4, unpaced (frame delay 0, a clock that never sleeps), on a real
// worker thread whose copies the benchmark thread runs as the UI thread, into an offscreen
// window. Reported per frame beside the 9 ms frame budget and a full-frame memcpy timed in
// the same run.

constexpr double kFrameBudgetMs = 9.0;
constexpr int kSpeed = 4;

class NoSleepClock final : public TickClock {
 public:
  std::uint32_t tickCount() override { return ticks_.fetch_add(1); }
  void sleep(std::uint32_t) override {}

 private:
  std::atomic<std::uint32_t> ticks_{0};
};

std::atomic<int> lastFrameCount{0};

void runAndCountFrames(TransitionFrames& frames, int effectNo) {
  RunEffect(frames, effectNo);
  lastFrameCount.store(frames.FrameNumber);
}

using bench::patternPicture;

// Frames an effect runs; 0 when its family is not built (only the final copy is made).
int framesOfEffect(int effectNo, int width, int height, int steps) {
  QueuedUiDispatcher ui;
  NoSleepClock clock;
  BitmapWindowSurface window(width, height);
  const Bitmap32 picture = patternPicture(width, height, 1);
  TransitionControl transitions;
  lastFrameCount.store(0);
  StartTransition({ui, clock, transitions, runAndCountFrames}, window, picture, effectNo, 0, steps,
                  true);
  while (transitions.LiveThreads.load() > 0) ui.processMessages();
  ui.processPendingMessages();
  return lastFrameCount.load();
}

double memcpyFrameMs(std::size_t bytes) {
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(destination.data(), source.data(), bytes);
    benchmark::ClobberMemory();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count());
  }
  return best;
}

void BM_MemcpyFrame(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0) * state.range(1) * 4);
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

void BM_Transition(benchmark::State& state) {
  const int effectNo = static_cast<int>(state.range(0));
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  const int steps = StepCountForSpeed(width, kSpeed);
  QueuedUiDispatcher ui;
  NoSleepClock clock;
  BitmapWindowSurface window(width, height);
  const Bitmap32 oldPicture = patternPicture(width, height, 2);
  const Bitmap32 newPicture = patternPicture(width, height, 3);
  const double memcpyMs = memcpyFrameMs(static_cast<std::size_t>(width) * height * 4);
  TransitionControl transitions;
  SetRandomSeed(42);

  double totalMs = 0;
  std::int64_t totalFrames = 0;
  for (auto _ : state) {
    window.copyRect(oldPicture.bounds(), oldPicture, oldPicture.bounds());
    const auto start = std::chrono::steady_clock::now();
    StartTransition({ui, clock, transitions, runAndCountFrames}, window, newPicture, effectNo, 0,
                    steps, true);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count() / 1000.0);
    totalMs += spent.count();
    totalFrames += std::max(lastFrameCount.load(), 1);
    while (transitions.LiveThreads.load() > 0) ui.processMessages();
  }
  ClearRandomSeed();
  const double frameMs = totalMs / static_cast<double>(std::max<std::int64_t>(totalFrames, 1));
  state.counters["frames"] = static_cast<double>(lastFrameCount.load());
  state.counters["steps"] = steps;
  state.counters["frame_ms"] = frameMs;
  state.counters["budget_ms"] = kFrameBudgetMs;
  state.counters["memcpy_frame_ms"] = memcpyMs;
  state.counters["frame_per_memcpy"] = frameMs / std::max(memcpyMs, 1e-9);
  state.counters["within_budget"] = frameMs < kFrameBudgetMs ? 1 : 0;
  state.SetLabel(std::string(EffectCaption(effectNo)));
}

// The cost of starting a transition at screen size (its pictures made and the old one captured)
// with a single step, in a run of transitions as a slideshow makes them.
void BM_TransitionStart(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  QueuedUiDispatcher ui;
  NoSleepClock clock;
  BitmapWindowSurface window(width, height);
  const Bitmap32 newPicture = patternPicture(width, height, 3);
  TransitionControl transitions;
  for (auto _ : state) {
    StartTransition({ui, clock, transitions, runAndCountFrames}, window, newPicture, 1, 0, 1, true);
    while (transitions.LiveThreads.load() > 0) ui.processMessages();
  }
  state.counters["memcpy_frame_ms"] = memcpyFrameMs(static_cast<std::size_t>(width) * height * 4);
}

void registerBenchmarks() {
  const int sizes[][2] = {{1920, 1080}, {3840, 2160}};
  for (const auto& size : sizes) {
    benchmark::RegisterBenchmark("BM_MemcpyFrame", BM_MemcpyFrame)->Args({size[0], size[1]});
  }
  for (const auto& size : sizes) {
    benchmark::RegisterBenchmark("BM_TransitionStart", BM_TransitionStart)
        ->Args({size[0], size[1]})
        ->Unit(benchmark::kMillisecond);
  }
  for (int effect = 1; effect <= 120; ++effect) {
    if (framesOfEffect(effect, 64, 48, 8) == 0) continue;  // family not built yet
    for (const auto& size : sizes) {
      benchmark::RegisterBenchmark("BM_Transition", BM_Transition)
          ->Args({effect, size[0], size[1]})
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace
}  // namespace glimmer

int main(int argc, char** argv) {
  glimmer::registerBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
