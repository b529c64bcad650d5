#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The timer tick that shows a 24-megapixel JPEG item on a 1920 x 1080 and a 3840 x 2160 screen:
// the item is composed there, from its extracted and decoded picture, or from what a worker
// prepared while the item before it was on screen. The tick also starts the worker on the item
// after it. The memcpy of one screen frame is the yardstick.
//
// GLIMMER_BENCH_PHOTO names a JPEG to show instead of the generated one (a real photo compresses
// and decodes unlike pseudo-random pixels).
constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
// Long enough for the worker to finish, as an item shows for seconds; not timed.
constexpr auto kItemOnScreen = std::chrono::milliseconds(1500);

struct Screen {
  int width;
  int height;
};

Screen screenOf(const benchmark::State& state, int argument) {
  return state.range(argument) == 4 ? Screen{3840, 2160} : Screen{1920, 1080};
}

Bytes photoFile() {
  if (const char* path = std::getenv("GLIMMER_BENCH_PHOTO"); path != nullptr && *path != 0) {
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty()) return bytes;
  }
  return encodeJpeg(bench::patternPicture(kPhotoWidth, kPhotoHeight, 7), 85);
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
    const Bytes photo = photoFile();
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

// range(0): 1 for 1920 x 1080, 4 for 3840 x 2160.
void BM_MemcpyScreenFrame(benchmark::State& state) {
  const Screen screen = screenOf(state, 0);
  const Bitmap32 source = bench::patternPicture(screen.width, screen.height, 1);
  Bitmap32 destination(screen.width, screen.height);
  for (auto _ : state) {
    std::memcpy(destination.pixels().data(), source.pixels().data(), source.pixels().size_bytes());
    benchmark::ClobberMemory();
  }
}

// range(0): the screen as in BM_MemcpyScreenFrame; range(1): 1 when the item is prepared ahead.
// The time is the UI thread's: composing the item and starting the worker on the next one.
void BM_TickShowingLargeJpeg(benchmark::State& state) {
  const Screen screen = screenOf(state, 0);
  const bool decodeAhead = state.range(1) != 0;
  PhotoSaver saver;
  ItemComposer composer(saver.package, saver.tempFolder(), [](int n) { return n / 2; });
  const Bitmap32 background = bench::patternPicture(screen.width, screen.height, 3);
  const auto paintBackground = [&background](Bitmap32& target) {
    surfaceCopy(target, target.bounds(), background, background.bounds());
  };
  const SlideScene scene{screen.width, screen.height, paintBackground, nullptr};
  std::int32_t index = 0;
  if (decodeAhead) composer.decodeAhead(1 - index, screen.width, screen.height);
  for (auto _ : state) {
    state.PauseTiming();
    index = 1 - index;
    if (decodeAhead) std::this_thread::sleep_for(kItemOnScreen);
    state.ResumeTiming();
    ComposedItem shown = composer.LoadImage(index, scene);
    if (!shown.composed) state.SkipWithError("item not composed");
    benchmark::DoNotOptimize(shown.picture.pixels().data());
    if (decodeAhead) composer.decodeAhead(1 - index, screen.width, screen.height);
    state.PauseTiming();
    composer.RecyclePicture(std::move(shown.picture));
    state.ResumeTiming();
  }
  composer.cancelDecodeAhead();
}

BENCHMARK(BM_MemcpyScreenFrame)->ArgName("k")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickShowingLargeJpeg)
    ->ArgNames({"k", "ahead"})
    ->ArgsProduct({{1, 4}, {0, 1}})
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
