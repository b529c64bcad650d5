/*
 * Times the composition of a slideshow item from a real package file. BenchPackage writes a
 * one-item package to a temporary folder and reads it back; an ItemComposer then loads that item
 * repeatedly, and each finished picture goes back to the composer before the next pass. Package,
 * background and logo are prepared before the timed loop, and the folder is deleted when the case
 * ends.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/package/package_reader.h"
#include "core/package/package_writer.h"
#include "core/pictures/picture_writers.h"
#include "core/slideshow/item_composer.h"

namespace glimmer {
namespace {

// Showing one full-HD JPEG item at screen size 1920 x 1080: extraction, decoding, placement and
// composition over the background with the logo, beside a memcpy of one screen frame.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

Bitmap32 patternBitmap(int width, int height) {
  Bitmap32 bitmap(width, height);
  std::uint32_t seed = 12345;
  for (Pixel32& pixel : bitmap.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    // Masking with 0x3F keeps each colour channel at 63 or below, and the alpha byte is forced to
    // 255. The first seed, 0x05391C44, becomes 0xFF05391C.
    pixel = 0xFF000000u | ((seed >> 8) & 0x3F3F3Fu);
  }
  return bitmap;
}

std::int64_t frameBytes() {
  return std::int64_t{kScreenWidth} * kScreenHeight * static_cast<std::int64_t>(sizeof(Pixel32));
}

// A package of one item in a private folder, removed again at the end.
class BenchPackage {
 public:
  explicit BenchPackage(std::int32_t stretch, int pictureWidth, int pictureHeight) {
    // The process id keeps simultaneous runs apart. Cases within one process share the name, which
    // works because each package removes its folder before the next case builds its own.
    folder_ = std::filesystem::temp_directory_path() /
              ("glimmer-bench-compose-" + std::to_string(::getpid()));
    // Creates the parent along with tmp, so both exist before the package is written.
    std::filesystem::create_directories(folder_ / "tmp");
    PackageContents contents;
    contents.executable = {'b', 'e', 'n', 'c', 'h'};
    contents.trailer.Stretch = stretch;
    TItemRecord item;
    item.Extension = ".jpg";
    contents.items.push_back(
        {item, encodeJpeg(patternBitmap(pictureWidth, pictureHeight), 85), false});
    writeSaverPackage(contents, folder_ / "bench.scr");
    package = readSaverPackage(folder_ / "bench.scr", PackageReadForm::Slideshow);
  }
  ~BenchPackage() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would share the folder, and whichever object died first would delete it under the
  // other.
  BenchPackage(const BenchPackage&) = delete;
  BenchPackage& operator=(const BenchPackage&) = delete;

  // The trailing slash lets a file name be appended directly.
  std::string tempFolder() const { return (folder_ / "tmp").string() + "/"; }

  SaverPackage package;

 private:
  std::filesystem::path folder_;
};

void BM_MemcpyScreenFrame(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(frameBytes());
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> destination(bytes, 2);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * frameBytes());
}

// range(0): size-and-position code; range(1), range(2): the picture's size.
void BM_ComposeJpegItem(benchmark::State& state) {
  BenchPackage bench(static_cast<std::int32_t>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
  // Declared after the package, so it is destroyed before the package's folder is removed. The
  // callback is a fixed n / 2, giving 5 for 10, so its answers don't vary between runs.
  ItemComposer composer(bench.package, bench.tempFolder(), [](int n) { return n / 2; });
  const Bitmap32 background = patternBitmap(kScreenWidth, kScreenHeight);
  // Captures the background by reference, so the bitmap must outlive the loop.
  const auto paintBackground = [&background](Bitmap32& target) {
    surfaceCopy(target, target.bounds(), background, background.bounds());
  };
  std::optional<Bitmap32> logo = patternBitmap(200, 80);
  for (auto _ : state) {
    ComposedItem shown =
        composer.LoadImage(0, {kScreenWidth, kScreenHeight, paintBackground, &logo});
    // Doesn't leave the loop by itself: the rest of this pass still runs, then the iteration
    // stops.
    if (!shown.composed) state.SkipWithError("item not composed");
    benchmark::DoNotOptimize(shown.picture.pixels().data());
    // The slideshow hands every shown picture back for the next item.
    composer.RecyclePicture(std::move(shown.picture));
  }
  // Counts the screen's bytes, not the picture's, so a 3840 x 2160 source is still rated per
  // screen shown.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * frameBytes());
}

BENCHMARK(BM_MemcpyScreenFrame)->Unit(benchmark::kMillisecond);
// Arguments are the stretch code, then picture width and height; the screen size stays fixed.
BENCHMARK(BM_ComposeJpegItem)
    ->Args({0, 1920, 1080})
    ->Args({0, 3840, 2160})
    ->Args({2, 1280, 720})
    ->Args({2, 1920, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
