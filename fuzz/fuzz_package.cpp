// Feeds arbitrary bytes to the package reader, the record decoders, extraction and the
// builder's checks of an existing saver.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/package/damaged_package.h"
#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "core/package/translation_table.h"
#include "tools/glimmer-pack/lib/checked_package.h"

namespace {

using namespace glimmer;

const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path =
        std::filesystem::temp_directory_path() / ("glimmer-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// Extraction writes real files; a claim above this is skipped to keep each run quick.
constexpr std::int64_t MaxFuzzOutput = 8 << 20;

void tryExtract(const std::filesystem::path& source, const EmbeddedData& data, std::int64_t base) {
  if (data.DataSize > MaxFuzzOutput) return;
  const auto target = scratchFolder() / "SSIMG.bin";
  ExtractEmbeddedFile(
      {source, target, data.isPacked(), data.PackedSize, data.DataSize, base + data.DataOffset});
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  // The decoders on their own, over whatever the input holds.
  if (size >= ItemRecordSize) (void)decodeItemRecord(bytes);
  if (size >= EnterSoundRecordSize) (void)decodeEnterSoundRecord(bytes);
  if (size >= TrailerSize) (void)decodeTrailer(bytes);

  const auto source = scratchFolder() / "input.scr";
  if (FILE* file = std::fopen(source.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  try {
    const SaverPackage package = readSaverPackage(source, PackageReadForm::Slideshow);
    (void)TranslationTable::parse(package.strings.TranslationText, "Screen Saver");
    for (const auto& item : package.items) tryExtract(source, item, package.packageStart());
    for (const auto& mask : package.masks) tryExtract(source, mask, package.packageStart());
    for (const auto& melody : package.melodies)
      tryExtract(source, melody, package.melodyBlockStart());
    const auto& t = package.trailer;
    tryExtract(source, {0, t.LogoSize, t.LogoStoredSize}, package.layout.start(PackageBlock::Logo));
    (void)pack::checkPackage(pack::checkedFromSaver(package));
  } catch (const DamagedPackage&) {
  }
  return 0;
}
