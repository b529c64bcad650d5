// Caption drawing and code-page decoding, each beside a memcpy of the same picture or bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/text/codepage1252.h"
#include "core/text/draw_text_block.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr char kCaption[] = "Summer at the lake, 2004\r\nPhotograph by the family";

glimmer::TextBlockStyle captionStyle(bool antialias) {
  glimmer::TextBlockStyle style;
  style.fontSize = 24;
  style.fontColor = 0xFFFFFFFF;
  style.boxColor = 0xFF202020;
  style.code = 5;
  style.marginY = 40;
  style.antialias = antialias;
  style.shadow = true;
  return style;
}

void BM_MemcpyScreen(benchmark::State& state) {
  std::vector<glimmer::Pixel32> source(kScreenWidth * kScreenHeight, 0xFF336699);
  std::vector<glimmer::Pixel32> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size() * sizeof(glimmer::Pixel32));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(source.size() * sizeof(glimmer::Pixel32)));
}
BENCHMARK(BM_MemcpyScreen);

void BM_DrawCaption(benchmark::State& state) {
  const bool antialias = state.range(0) != 0;
  glimmer::Bitmap32 screen(kScreenWidth, kScreenHeight);
  const auto style = captionStyle(antialias);
  for (auto _ : state) {
    glimmer::DrawTextBlock(screen, kCaption, style);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.SetLabel(antialias ? "antialiased, font cached" : "plain, font cached");
}
BENCHMARK(BM_DrawCaption)->Arg(1)->Arg(0);

// More distinct fonts than the cache keeps: every caption opens its face again, which is what
// drawing without the cache would cost.
void BM_DrawCaptionFontReloaded(benchmark::State& state) {
  const std::array<const char*, 12> families = {"DejaVu Sans", "DejaVu Serif",  "DejaVu Sans Mono",
                                                "Verdana",     "Arial",         "Times New Roman",
                                                "Courier New", "Tahoma",        "Georgia",
                                                "Impact",      "Comic Sans MS", "Garamond"};
  glimmer::Bitmap32 screen(kScreenWidth, kScreenHeight);
  auto style = captionStyle(true);
  std::size_t next = 0;
  for (auto _ : state) {
    style.fontName = families[next];
    style.styleBits = static_cast<int>(next % 2) * 2;  // alternate bold to vary the face too
    next = (next + 1) % families.size();
    glimmer::DrawTextBlock(screen, kCaption, style);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}
BENCHMARK(BM_DrawCaptionFontReloaded);

std::string sampleWindows1252(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
  return bytes;
}

void BM_MemcpyText(benchmark::State& state) {
  const std::string source = sampleWindows1252(static_cast<std::size_t>(state.range(0)));
  std::string target(source.size(), '\0');
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MemcpyText)->Arg(251)->Arg(1 << 20);

void BM_DecodeWindows1252(benchmark::State& state) {
  const std::string source = sampleWindows1252(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(glimmer::decodeWindows1252(source));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeWindows1252)->Arg(251)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
