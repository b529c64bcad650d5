/*
 * Measures how fast whole frames are drawn into a bitmap: plain copies, blends, stretches and a
 * copy through an elliptical clip, with a raw memcpy as the yardstick. Each case allocates and
 * fills its bitmaps before the timed loop, repeats one drawing call inside it and ends in
 * finish(), which turns the iteration count into throughput. Sizes come from the registration
 * macro near the end as range(0) for width and range(1) for height, so a new case must read them
 * in that order.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/region.h"
#include "core/graphics/surface.h"

namespace glimmer {
namespace {

// Every case runs at 1920 x 1080 and 3840 x 2160; each reports the bytes of one destination
// frame per iteration, so its throughput compares directly with memcpy of the same frame.

Bitmap32 patternBitmap(int width, int height) {
  // Fills the bitmap from a fixed seed, so runs draw identical pixels. The unsigned arithmetic
  // wraps at 32 bits by design: the first pixel is 12345 * 1664525 + 1013904223 reduced to
  // 0x05391C44. The top byte varies too, so callers that need opaque pixels must set alpha
  // themselves.
  Bitmap32 bitmap(width, height);
  std::uint32_t seed = 12345;
  for (Pixel32& pixel : bitmap.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed;
  }
  return bitmap;
}

std::int64_t frameBytes(const benchmark::State& state) {
  // The ranges are 64-bit, so the product is too: 1920 * 1080 * 4 is 8,294,400 bytes and 3840 *
  // 2160 * 4 is 33,177,600.
  return state.range(0) * state.range(1) * static_cast<std::int64_t>(sizeof(Pixel32));
}

void finish(benchmark::State& state) {
  // Call this after the timed loop, when the iteration count is final.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * frameBytes(state));
}

void BM_MemcpyFrame(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(frameBytes(state));
  // Filling both buffers touches their pages up front, which keeps first-use page faults out of
  // the timing.
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), bytes);
    // Makes the compiler treat the written memory as observed, so it can't drop the copy.
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_OpaqueCopy(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const Bitmap32 source = patternBitmap(width, height);
  Bitmap32 destination(width, height);
  for (auto _ : state) {
    drawBitmap(destination, {0, 0}, source);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendMasterAlpha(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  Bitmap32 source = patternBitmap(width, height);
  // The pattern's alpha is random, so it is made opaque here to leave masterAlpha as the source of
  // translucency.
  setAllAlphaOpaque(source);
  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 100;
  Bitmap32 destination = patternBitmap(width, height);
  for (auto _ : state) {
    drawBitmap(destination, {0, 0}, source);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_BlendPixelAlpha(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  Bitmap32 source = patternBitmap(width, height);  // random per-pixel alpha
  source.drawMode = DrawMode::Blend;
  source.masterAlpha = 200;
  // Not restored between iterations: later draws blend over the result of earlier ones.
  Bitmap32 destination = patternBitmap(width, height);
  for (auto _ : state) {
    drawBitmap(destination, {0, 0}, source);
    benchmark::ClobberMemory();
  }
  finish(state);
}

void stretchFrom720(benchmark::State& state, StretchFilter filter) {
  // The source stays 1280 x 720, so the scale is 1.5 for the smaller frame and 3 for the larger,
  // while throughput still counts destination bytes.
  Bitmap32 source = patternBitmap(1280, 720);
  source.stretchFilter = filter;
  Bitmap32 destination(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    drawBitmapStretched(destination, destination.bounds(), source, source.bounds());
    benchmark::ClobberMemory();
  }
  finish(state);
}

void BM_LinearStretchFrom720(benchmark::State& state) {
  stretchFrom720(state, StretchFilter::Linear);
}

void BM_NearestStretchFrom720(benchmark::State& state) {
  stretchFrom720(state, StretchFilter::Nearest);
}

void BM_CopyThroughEllipseClip(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const Bitmap32 source = patternBitmap(width, height);
  Bitmap32 destination(width, height);
  Surface surface(destination);
  for (auto _ : state) {
    // Building and selecting the region is part of the timed work. clipBox() is read after the
    // selection, and one box serves both bitmaps because they have the same size. Removing the
    // clip lets the next iteration start unclipped.
    surface.selectClip(Region::ellipse(destination.bounds()));
    surface.copyRect(surface.clipBox(), source, surface.clipBox());
    surface.removeClip();
    benchmark::ClobberMemory();
  }
  finish(state);
}

// Starts without an arrow because each registration below supplies it.
#define GLIMMER_FRAME_SIZES Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)

BENCHMARK(BM_MemcpyFrame)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_OpaqueCopy)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_BlendMasterAlpha)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_BlendPixelAlpha)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_LinearStretchFrom720)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_NearestStretchFrom720)->GLIMMER_FRAME_SIZES;
BENCHMARK(BM_CopyThroughEllipseClip)->GLIMMER_FRAME_SIZES;

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
