// Every way a package can be broken ends in DamagedPackage, never in a crash or a wild read.
#include "core/package/damaged_package.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/package/byte_codec.h"
#include "core/package/package_reader.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

PackageContents sampleContents() {
  PackageContents contents;
  contents.executable = fakeProgram();
  contents.strings.SaverName = "Sample";
  contents.items.resize(2);
  contents.masks.resize(1);
  contents.enterSounds.resize(1);
  contents.melodies.resize(1);
  return contents;
}

struct DamageCase {
  const char* name;
  std::function<void(Bytes&)> damage;
};

std::size_t trailerStart(const Bytes& bytes) {
  return bytes.size() - TrailerAndMagicSize;
}

std::function<void(Bytes&)> setTrailerField(std::size_t offset, std::int32_t value) {
  return [=](Bytes& bytes) { writeInt32LE(bytes, trailerStart(bytes) + offset, value); };
}

class DamagedPackageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPackageTest, ReadsAsDamaged) {
  ScratchDir dir;
  Bytes bytes = buildSaverPackage(sampleContents());
  GetParam().damage(bytes);
  const auto path = dir / "damaged.scr";
  writeFileBytes(path, bytes);
  EXPECT_THROW(readSaverPackage(path, PackageReadForm::Slideshow), DamagedPackage);
}

// Offsets in the trailer: 0 PackageSize, 8 ItemCount, 12 MelodyCount, 16 MaskCount,
// 28 ItemTableSize, 44 PreviewSize, 48 MelodyBlockSize, 84 EnterSoundCount.
const DamageCase kDamageCases[] = {
    {"EmptyFile", [](Bytes& b) { b.clear(); }},
    {"ShorterThanTrailer", [](Bytes& b) { b.erase(b.begin(), b.end() - 229); }},
    {"ByteAfterMagic", [](Bytes& b) { b.push_back(0); }},
    {"MagicInOtherCase", [](Bytes& b) { b[b.size() - 10] = 'z'; }},
    {"MagicMissing", [](Bytes& b) { b.resize(b.size() - 10); }},
    {"PackageSizePastFileStart", setTrailerField(0, 0x7FFFFFFF)},
    {"PackageSizeBelowTrailer", setTrailerField(0, 229)},
    {"PackageSizeNegative", setTrailerField(0, -1)},
    {"HugeItemCount", setTrailerField(8, 0x7FFFFFFF)},
    {"NegativeItemCount", setTrailerField(8, -1)},
    {"NegativeMelodyCount", setTrailerField(12, -5)},
    {"MaskCountBeyondTable", setTrailerField(16, 2)},
    {"EnterSoundCountBeyondTable", setTrailerField(84, 1000)},
    {"ItemTableSizePastEnd", setTrailerField(28, 0x7FFFFFFF)},
    {"PreviewSizePastEnd", setTrailerField(44, 1 << 30)},
    {"MelodyBlockPastEnd", setTrailerField(48, 0x40000000)},
    {"NegativeBlockSizeBeforePackage", setTrailerField(44, -100000)},
    {"ItemTableTruncated", setTrailerField(28, 839)},
    {"StringListTruncated",
     [](Bytes& b) {
       // Drop the last string's length bytes and shrink the package to match, so every block
       // stays in place and only the string list is short.
       const auto start = trailerStart(b);
       const std::int32_t packageSize = readInt32LE(b, start);
       b.erase(b.begin() + static_cast<std::ptrdiff_t>(start - 2),
               b.begin() + static_cast<std::ptrdiff_t>(start));
       writeInt32LE(b, trailerStart(b), packageSize - 2);
     }},
    {"StringLengthPastEnd",
     [](Bytes& b) {
       // The last string is "", stored as two zero bytes right before the trailer.
       const auto start = trailerStart(b);
       b[start - 2] = 0xFF;
       b[start - 1] = 0xFF;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPackageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DamagedPackage, ProgramWithoutPackageIsDamaged) {
  ScratchDir dir;
  const auto path = dir / "plain";
  writeFileBytes(path, Bytes(5000, 0x90));
  EXPECT_THROW(readSaverPackage(path, PackageReadForm::Slideshow), DamagedPackage);
}

TEST(DamagedPackage, MissingFileIsDamaged) {
  ScratchDir dir;
  EXPECT_THROW(readSaverPackage(dir / "absent.scr", PackageReadForm::Slideshow), DamagedPackage);
  EXPECT_THROW(readSaverPackage(dir.path(), PackageReadForm::Slideshow), DamagedPackage);
}

TEST(DamagedPackage, MessageLinesEndInCarriageReturnLineFeed) {
  EXPECT_EQ(std::string(DamagedPackageMessage),
            "The screen saver can not run because of one of the following reasons:\r\n\r\n"
            "* The file is corrupted\r\n* Your computer is out of resources\r\n* Windows error");
}

TEST(DamagedPackage, TableLongerThanItsRecordsIsFine) {
  ScratchDir dir;
  Bytes bytes = buildSaverPackage(sampleContents());
  writeInt32LE(bytes, trailerStart(bytes) + 8, 1);  // two records stored, one counted
  const auto path = dir / "saver.scr";
  writeFileBytes(path, bytes);
  EXPECT_EQ(readSaverPackage(path, PackageReadForm::Slideshow).items.size(), 1u);
}

}  // namespace
}  // namespace glimmer::test
