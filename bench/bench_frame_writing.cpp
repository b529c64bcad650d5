#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/pictures/picture_writers.h"
#include "headless/screen_png.h"

namespace glimmer {
namespace {

// What a headless run with --frames pays per 1920 x 1080 screen: the PNG encoding of the frame
// (the fast screen form and, for comparison, the general one), beside a memcpy of one frame (the
// copy the slideshow thread makes before the frame is encoded on the writer's thread). Compare
// with BM_ComposeJpegItem/0/1920/1080 of bench_item_composer, the frame's own composition.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Smooth gradients with a little noise: closer to a photograph on a slide than flat colour
// (too easy) or pure noise (incompressible).
Bitmap32 photoLikeFrame() {
  Bitmap32 frame(kWidth, kHeight);
  std::uint32_t seed = 2024;
  auto pixels = frame.pixels();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = static_cast<int>((seed >> 24) & 7u) - 4;
      const auto channel = [noise](double v) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v) + noise, 0, 255));
      };
      const double r = 128 + 100 * std::sin(x / 300.0) * std::cos(y / 200.0);
      const double g = 128 + 90 * std::sin((x + y) / 250.0);
      const double b = 255.0 * y / kHeight;
      pixels[static_cast<std::size_t>(y) * kWidth + x] =
          0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
  }
  return frame;
}

void BM_MemcpyFrame(benchmark::State& state) {
  const std::size_t bytes = std::size_t{kWidth} * kHeight * sizeof(Pixel32);
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), bytes);
    benchmark::ClobberMemory();
  }
}

template <std::vector<std::uint8_t> (*Encode)(const Bitmap32&)>
void BM_EncodeFrame(benchmark::State& state) {
  const Bitmap32 frame = photoLikeFrame();
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = Encode(frame);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}

// As a frame writer's thread does it: one encoder whose buffers serve every frame.
void BM_EncodeScreenPng(benchmark::State& state) {
  const Bitmap32 frame = photoLikeFrame();
  ScreenPngEncoder encoder;
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = encoder.encode(frame);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeScreenPng)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EncodeFrame, encodePng)
    ->Name("BM_EncodeGeneralPng")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
