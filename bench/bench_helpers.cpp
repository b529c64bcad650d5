// The slideshow's per-item pixel work at full-HD and 4K screen sizes: the scaled masked draw of a
// picture and every gradient style, each beside a memcpy of the same screen in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/slideshow/pixels/draw_gradient.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"
#include "core/slideshow/pixels/fit_rect.h"

namespace {

using glimmer::Bitmap32;
using glimmer::Pixel32;

std::int64_t screenBytes(const benchmark::State& state) {
  return state.range(0) * state.range(1) * static_cast<std::int64_t>(sizeof(Pixel32));
}

void BM_MemcpyScreen(benchmark::State& state) {
  // Counts pixels rather than bytes; the size of a pixel is multiplied in at the memcpy.
  const auto pixels = static_cast<std::size_t>(state.range(0) * state.range(1));
  std::vector<Pixel32> source(pixels, 0xFF336699);
  std::vector<Pixel32> target(pixels);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), pixels * sizeof(Pixel32));
    // Lets the buffer's address escape, so that the clobber after it covers these writes and the
    // copy can't be optimised away.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * screenBytes(state));
}

// A camera-sized picture with a smooth pattern, so the linear filter has real work.
Bitmap32 makePicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each channel is a ramp that wraps at 256. Red climbs by 7 a column, reaching 252 at x = 36
      // and restarting at 3 for x = 37; green climbs by 5 a row, from 255 at y = 51 to 4 at y =
      // 52. The wraps add sharp edges to the slopes.
      picture.setPixel(x, y,
                       0xFF000000u | static_cast<Pixel32>((x * 7) & 0xFF) << 16 |
                           static_cast<Pixel32>((y * 5) & 0xFF) << 8 |
                           static_cast<Pixel32>((x + y) & 0xFF));
    }
  }
  return picture;
}

// A mask fading from white on the left to black on the right.
Bitmap32 makeMask(int width, int height) {
  Bitmap32 mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Dividing by width - 1 makes the last column exactly black, so width must be at least 2.
      // With width 400, x = 0 gives 255, x = 200 gives 255 - 127 = 128 and x = 399 gives 0.
      const auto level = static_cast<Pixel32>(255 - x * 255 / (width - 1));
      mask.setPixel(x, y, 0xFF000000u | level << 16 | level << 8 | level);
    }
  }
  return mask;
}

void BM_DrawScaledMasked(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool masked = state.range(2) != 0;
  Bitmap32 picture = makePicture(1600, 1200);
  // Has the picture's 4:3 shape at a quarter of its width and height, so mask and picture differ
  // in resolution.
  Bitmap32 mask = makeMask(400, 300);
  Bitmap32 screen(width, height);
  // Worked out once before the loop, which leaves just the draw in the timing.
  const glimmer::Rect place = glimmer::FitRect(width, height, picture.width(), picture.height());
  for (auto _ : state) {
    glimmer::DrawScaledMasked(picture, screen, place, true, masked ? &mask : nullptr);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  // Counts the whole screen, whatever part of it the placed picture covers, to stay comparable
  // with the memcpy case.
  state.SetBytesProcessed(state.iterations() * screenBytes(state));
  state.SetLabel(masked ? "1600x1200 picture, 400x300 mask" : "1600x1200 picture, no mask");
}

void BM_DrawGradient(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const auto style = static_cast<std::uint8_t>(state.range(2));
  Bitmap32 screen(width, height);
  for (auto _ : state) {
    // Colours and rectangle are the same for all styles, so differences in time at one size come
    // from the style.
    glimmer::DrawGradient(screen, style, 0x00402010, {0, 0, width, height}, 0x00F0E0C0);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.SetBytesProcessed(state.iterations() * screenBytes(state));
}

void screenSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({1920, 1080})->Args({3840, 2160});
}

void maskedDraws(benchmark::internal::Benchmark* bench) {
  // Gives four cases: both screen sizes without a mask, then both with it. The third argument
  // arrives as range(2).
  for (const int masked : {0, 1}) {
    bench->Args({1920, 1080, masked})->Args({3840, 2160, masked});
  }
}

void gradientStyles(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"width", "height", "style"});
  // The style codes are listed one by one because they are not contiguous. Eight styles at two
  // sizes make sixteen cases; a style missing from this list is not measured.
  for (const int style : {0, 1, 2, 3, 4, 5, 10, 12}) {
    bench->Args({1920, 1080, style})->Args({3840, 2160, style});
  }
}

}  // namespace

// Apply hands the registration to the helper, which adds the argument sets. The memcpy is
// registered first, so its figure heads the report.
BENCHMARK(BM_MemcpyScreen)->Apply(screenSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawScaledMasked)->Apply(maskedDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGradient)->Apply(gradientStyles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
