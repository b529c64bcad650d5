// Package reading and extraction beside zlib's own uncompress and memcpy of the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "core/package/package_writer.h"

namespace {

using namespace glimmer;
namespace fs = std::filesystem;

constexpr std::size_t FileBytes = 20 << 20;

fs::path benchFolder() {
  static const fs::path folder = [] {
    auto path = fs::temp_directory_path() / ("glimmer-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// Compressible but not trivial, like picture data.
Bytes sampleData() {
  Bytes data(FileBytes);
  std::mt19937 random(7);
  for (std::size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<std::uint8_t>((i / 64) ^ (random() & 0x0F));
  }
  return data;
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

struct Fixture {
  Bytes data = sampleData();
  Bytes packed = zlibPack(data);
  fs::path manyItems = benchFolder() / "many.scr";
  fs::path bigFiles = benchFolder() / "big.scr";
  SaverPackage big;

  Fixture() {
    PackageContents many;
    many.items.resize(1000);
    for (auto& item : many.items) {
      item.record.Extension = ".JPG";
      item.record.CaptionText = "A caption of ordinary length for the picture";
      item.data = Bytes(64, 1);
    }
    writeFile(manyItems, buildSaverPackage(many));
    PackageContents two;
    two.items.resize(2);
    two.items[0].data = data;
    two.items[0].pack = true;
    two.items[1].data = data;
    two.items[1].pack = false;
    writeFile(bigFiles, buildSaverPackage(two));
    big = readSaverPackage(bigFiles, PackageReadForm::Slideshow);
  }
};

Fixture& fixture() {
  static Fixture instance;
  return instance;
}

void BM_OpenPackage1000Items(benchmark::State& state) {
  for (auto _ : state) {
    auto package = readSaverPackage(fixture().manyItems, PackageReadForm::Slideshow);
    benchmark::DoNotOptimize(package.items.data());
  }
}
BENCHMARK(BM_OpenPackage1000Items)->Unit(benchmark::kMicrosecond);

void extractItem(benchmark::State& state, std::size_t index) {
  const auto& f = fixture();
  const auto& item = f.big.items[index];
  const ExtractionRequest request{f.bigFiles,      benchFolder() / "SSIMG.bin",
                                  item.isPacked(), item.PackedSize,
                                  item.DataSize,   f.big.packageStart() + item.DataOffset};
  for (auto _ : state) {
    if (!ExtractEmbeddedFile(request)) state.SkipWithError("extraction failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes));
}

void BM_ExtractPacked20MB(benchmark::State& state) {
  extractItem(state, 0);
}
void BM_ExtractStored20MB(benchmark::State& state) {
  extractItem(state, 1);
}
BENCHMARK(BM_ExtractPacked20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractStored20MB)->Unit(benchmark::kMillisecond);

// Baselines: zlib's one-shot uncompress and a memcpy of the same 20 MB, in memory.
void BM_BaselineZlibUncompress20MB(benchmark::State& state) {
  const auto& f = fixture();
  Bytes out(FileBytes);
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(out.size());
    uncompress(out.data(), &size, f.packed.data(), static_cast<uLong>(f.packed.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes));
}
BENCHMARK(BM_BaselineZlibUncompress20MB)->Unit(benchmark::kMillisecond);

void BM_BaselineMemcpy20MB(benchmark::State& state) {
  const auto& f = fixture();
  Bytes out(FileBytes);
  for (auto _ : state) {
    std::memcpy(out.data(), f.data.data(), FileBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes));
}
BENCHMARK(BM_BaselineMemcpy20MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  fixture();  // built before timing starts
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(benchFolder(), ignored);
  return 0;
}
