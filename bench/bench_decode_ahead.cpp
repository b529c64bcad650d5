#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "bench_pictures.h"
#include "core/graphics/bitmap_draw.h"
#include "core/package/package_reader.h"
#include "core/package/package_writer.h"
#include "core/pictures/picture_writers.h"
#include "core/slideshow/item_composer.h"

namespace glimmer {
namespace {

// The timer tick that shows a 24-megapixel JPEG item on a 1920 x 1080 screen: the item is
// composed there, from its extracted and decoded picture, or from the picture a worker decoded
// while the item before it was on screen. The memcpy of one screen frame is the yardstick.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
// Long enough for the worker to finish, as an item shows for seconds; not timed.
constexpr auto kItemOnScreen = std::chrono::milliseconds(1500);

std::int64_t frameBytes() {
  return std::int64_t{kScreenWidth} * kScreenHeight * 4;
}

// A saver of two large photos in a private folder, removed again at the end.
class PhotoSaver {
 public:
  PhotoSaver() {
    folder_ = std::filesystem::temp_directory_path() /
              ("glimmer-bench-ahead-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "tmp");
    PackageContents contents;
    contents.executable = {'b', 'e', 'n', 'c', 'h'};
    TItemRecord item;
    item.Extension = ".jpg";
    const Bytes photo = encodeJpeg(bench::patternPicture(kPhotoWidth, kPhotoHeight, 7), 85);
    contents.items.push_back({item, photo, false});
    contents.items.push_back({item, photo, false});
    writeSaverPackage(contents, folder_ / "bench.scr");
    package = readSaverPackage(folder_ / "bench.scr", PackageReadForm::Slideshow);
  }
  ~PhotoSaver() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  PhotoSaver(const PhotoSaver&) = delete;
  PhotoSaver& operator=(const PhotoSaver&) = delete;

  std::string tempFolder() const { return (folder_ / "tmp").string() + "/"; }

  SaverPackage package;

 private:
  std::filesystem::path folder_;
};

void BM_MemcpyScreenFrame(benchmark::State& state) {
  const Bitmap32 source = bench::patternPicture(kScreenWidth, kScreenHeight, 1);
  Bitmap32 destination(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    std::memcpy(destination.pixels().data(), source.pixels().data(),
                static_cast<std::size_t>(frameBytes()));
    benchmark::ClobberMemory();
  }
}

// range(0): 1 when the item is decoded ahead.
void BM_TickShowingLargeJpeg(benchmark::State& state) {
  const bool decodeAhead = state.range(0) != 0;
  PhotoSaver saver;
  ItemComposer composer(saver.package, saver.tempFolder(), [](int n) { return n / 2; });
  const Bitmap32 background = bench::patternPicture(kScreenWidth, kScreenHeight, 3);
  const auto paintBackground = [&background](Bitmap32& target) {
    surfaceCopy(target, target.bounds(), background, background.bounds());
  };
  const SlideScene scene{kScreenWidth, kScreenHeight, paintBackground, nullptr};
  std::int32_t index = 0;
  for (auto _ : state) {
    state.PauseTiming();
    index = 1 - index;
    if (decodeAhead) {
      composer.decodeAhead(index, kScreenWidth, kScreenHeight);
      std::this_thread::sleep_for(kItemOnScreen);
    }
    state.ResumeTiming();
    ComposedItem shown = composer.LoadImage(index, scene);
    if (!shown.composed) state.SkipWithError("item not composed");
    benchmark::DoNotOptimize(shown.picture.pixels().data());
    state.PauseTiming();
    composer.RecyclePicture(std::move(shown.picture));
    state.ResumeTiming();
  }
}

BENCHMARK(BM_MemcpyScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickShowingLargeJpeg)
    ->ArgName("ahead")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
