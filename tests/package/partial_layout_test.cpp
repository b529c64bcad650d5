// A reader that needs one block checks only the sizes that lead to it; the full read still
// refuses every damaged size.
#include <gtest/gtest.h>

#include <limits>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

constexpr std::int32_t Huge = std::numeric_limits<std::int32_t>::max();

struct SizeDamage {
  const char* name;
  std::size_t trailerOffset;
  std::int32_t value;
  bool previewStillReadable;
};

const SizeDamage kDamages[] = {
    {"MelodyBlockPastTheEnd", 48, Huge, true},  {"MelodyBlockNegative", 48, -100000, true},
    {"ItemTablePastTheEnd", 28, Huge, true},    {"BackgroundPastTheEnd", 32, Huge, true},
    {"LogoPastTheEnd", 76, Huge, true},         {"WebBannerPastTheEnd", 56, Huge, true},
    {"PreviewPastTheEnd", 44, Huge, false},     {"FlashControlPastTheEnd", 60, Huge, false},
    {"FlashControlNegative", 60, -1000, false}, {"PackageSizePastTheFile", 0, Huge, false},
};

class PartialLayoutTest : public ::testing::TestWithParam<SizeDamage> {
 protected:
  PartialLayoutTest() {
    PackageContents contents;
    contents.executable = fakeProgram();
    contents.flashControl = bytesOf("flash control bytes");
    contents.preview = bytesOf("BM preview picture");
    contents.webBanner = bytesOf("BM banner");
    contents.melodies.resize(1);
    path_ = writeSaver(dir_, contents);
    previewStart_ =
        readTrailerThrough(path_, PackageBlock::Preview).layout.start(PackageBlock::Preview);
    patchTrailerInt32(path_, GetParam().trailerOffset, GetParam().value);
  }

  ScratchDir dir_;
  std::filesystem::path path_;
  std::int64_t previewStart_ = 0;
};

TEST_P(PartialLayoutTest, PreviewNeedsOnlyTheSizesBeforeIt) {
  if (GetParam().previewStillReadable) {
    const auto read = readTrailerThrough(path_, PackageBlock::Preview);
    EXPECT_EQ(read.layout.start(PackageBlock::Preview), previewStart_);
    EXPECT_EQ(read.layout.start(PackageBlock::Preview),
              read.layout.packageStart +
                  static_cast<std::int64_t>(bytesOf("flash control bytes").size()));
  } else {
    EXPECT_THROW(readTrailerThrough(path_, PackageBlock::Preview), DamagedPackage);
  }
}

TEST_P(PartialLayoutTest, TheFullReadRefusesEveryDamagedSize) {
  EXPECT_THROW(readSaverPackage(path_, PackageReadForm::Slideshow), DamagedPackage);
  EXPECT_THROW(readSaverPackage(path_, PackageReadForm::Configuration), DamagedPackage);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialLayoutTest, ::testing::ValuesIn(kDamages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace glimmer::test
