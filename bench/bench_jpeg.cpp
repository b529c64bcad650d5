// Decoding a 24-megapixel JPEG for the screen: the loader with and without DCT scaling beside a
// plain libjpeg decode to RGB (what a command-line decoder does) and a memcpy of the bitmap's
// bytes, all in one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A noisy gradient: smooth enough to look like a photo, noisy enough to cost real entropy
// decoding.
const std::vector<std::uint8_t>& sampleJpeg() {
  static const std::vector<std::uint8_t> bytes = [] {
    glimmer::Bitmap32 picture(kWidth, kHeight);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < kHeight; ++y) {
      glimmer::Pixel32* row = picture.row(y);
      for (int x = 0; x < kWidth; ++x) {
        auto channel = [&](int base) {
          return static_cast<std::uint32_t>(std::clamp(base + noise(random), 0, 255));
        };
        row[x] = 0xFF000000u | channel(x * 255 / kWidth) << 16 | channel(y * 255 / kHeight) << 8 |
                 channel((x + y) * 255 / (kWidth + kHeight));
      }
    }
    return glimmer::encodeJpeg(picture, 90);
  }();
  return bytes;
}

void BM_Memcpy(benchmark::State& state) {
  const std::size_t size = std::size_t{kWidth} * kHeight * 4;
  std::vector<std::uint8_t> source(size, 1), target(size);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), size);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

// Plain full-size decode to packed RGB with libjpeg's defaults.
void BM_PlainDecode(benchmark::State& state) {
  const auto& bytes = sampleJpeg();
  std::vector<std::uint8_t> rgb(std::size_t{kWidth} * kHeight * 3);
  for (auto _ : state) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = rgb.data() + std::size_t{info.output_scanline} * info.output_width * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond);

// The same into a freshly allocated buffer each time, as any decoder that hands out a new
// picture has to: shows what first-touching the output memory costs on this machine.
void BM_PlainDecodeFreshBuffer(benchmark::State& state) {
  const auto& bytes = sampleJpeg();
  for (auto _ : state) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<std::uint8_t> rgb(std::size_t{info.output_width} * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = rgb.data() + std::size_t{info.output_scanline} * info.output_width * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_PlainDecodeFreshBuffer)->Unit(benchmark::kMillisecond);

// The loader asked for a screen size; args: width, height, whether DCT scaling may be used,
// whether the previous picture's memory is handed back for reuse (as the slideshow can).
void BM_LoadForScreen(benchmark::State& state) {
  const auto& bytes = sampleJpeg();
  glimmer::DecodeOptions options;
  if (state.range(2) != 0) {
    options.coverWidth = static_cast<int>(state.range(0));
    options.coverHeight = static_cast<int>(state.range(1));
  }
  const bool recycle = state.range(3) != 0;
  glimmer::Bitmap32 previous;
  if (recycle) {
    // Untimed: the slideshow always has a previous picture to give back.
    auto first = glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("JPEG"), options);
    if (first.ok()) previous = std::move(first.value().bitmap);
  }
  int width = 0;
  for (auto _ : state) {
    glimmer::PictureResult result =
        glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("JPEG"), options,
                             recycle ? std::move(previous) : glimmer::Bitmap32());
    if (!result.ok()) {
      state.SkipWithError(result.error().c_str());
      break;
    }
    width = result.value().bitmap.width();
    benchmark::DoNotOptimize(result.value().bitmap.pixels().data());
    if (recycle) previous = std::move(result.value().bitmap);
  }
  state.counters["decoded_width"] = width;
}
BENCHMARK(BM_LoadForScreen)
    ->ArgNames({"w", "h", "dct_scaling", "recycle"})
    ->ArgsProduct({{1920}, {1080}, {0, 1}, {0, 1}})
    ->ArgsProduct({{3840}, {2160}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
