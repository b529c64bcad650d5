// Everything the writer stores comes back from the reader field by field.
#include <gtest/gtest.h>

#include "core/package/package_reader.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

// Gives every field of a record a value of its own, driven by the same layout the codec uses, so a
// field written to the wrong offset or with the wrong width shows up as a mismatch.
template <class Record>
void fillDistinct(std::span<const FieldSpec<Record>> layout, Record& record, int seed) {
  for (const auto& field : layout) {
    const int value = seed * 1000 + static_cast<int>(field.offset);
    switch (field.encoding) {
      case FieldEncoding::Int32:
        record.*std::get<std::int32_t Record::*>(field.member) = value * 7919 - 5000000;
        break;
      case FieldEncoding::Bool:
        record.*std::get<bool Record::*>(field.member) = (field.offset + seed) % 2 == 0;
        break;
      case FieldEncoding::Byte:
        record.*std::get<std::uint8_t Record::*>(field.member) = static_cast<std::uint8_t>(value);
        break;
      case FieldEncoding::Chars:
      case FieldEncoding::LengthPrefixed: {
        std::string text = std::string(field.name) + std::to_string(value);
        text.resize(std::min(text.size(), field.width));
        record.*std::get<std::string Record::*>(field.member) = text;
        break;
      }
    }
  }
}

bool isDerived(std::string_view name) {
  return name.ends_with("Size") || name.ends_with("Count");
}

TEST(PackageRoundTrip, EveryFieldOfTrailerStringsAndRecordsSurvives) {
  ScratchDir dir;
  PackageContents contents;
  contents.executable = fakeProgram();
  fillDistinct(trailerLayout(), contents.trailer, 1);
  int seed = 0;
  for (const auto& field : saverStringsInFileOrder()) {
    contents.strings.*field.member = std::string(field.name) + "\xE9\r\n" + std::to_string(++seed);
  }
  contents.preview = bytesOf("BMpreview");
  contents.webBanner = bytesOf("BMbanner");
  contents.flashControl = bytesOf("MZflash");
  contents.logo = bytesOf("logo picture bytes");
  contents.exitBanner = bytesOf("exit banner bytes");
  contents.background = bytesOf("background bytes");
  for (int i = 0; i < 3; ++i) {
    EmbeddedEntry<TItemRecord> item;
    fillDistinct(itemRecordLayout(), item.record, 10 + i);
    contents.items.push_back(item);
    EmbeddedEntry<TMaskRecord> mask;
    fillDistinct(maskRecordLayout(), mask.record, 20 + i);
    contents.masks.push_back(mask);
    EmbeddedEntry<TEnterSoundRecord> sound;
    fillDistinct(enterSoundRecordLayout(), sound.record, 30 + i);
    contents.enterSounds.push_back(sound);
    EmbeddedEntry<TMelodyRecord> melody;
    fillDistinct(melodyRecordLayout(), melody.record, 40 + i);
    contents.melodies.push_back(melody);
  }

  const auto path = writeSaver(dir, contents);
  const SaverPackage read = readSaverPackage(path, PackageReadForm::Slideshow);

  for (const auto& field : trailerLayout()) {
    if (isDerived(field.name)) continue;
    TPackageTrailer expected = contents.trailer, actual = read.trailer;
    std::vector<std::uint8_t> a(TrailerSize), b(TrailerSize);
    encodeField(field, expected, a);
    encodeField(field, actual, b);
    EXPECT_EQ(a, b) << field.name;
  }
  EXPECT_EQ(read.trailer.ExeSize, static_cast<std::int32_t>(std::filesystem::file_size(path)));
  EXPECT_EQ(read.strings, contents.strings);
  ASSERT_EQ(read.items.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read.items[i], contents.items[i].record) << i;
    EXPECT_EQ(read.masks[i], contents.masks[i].record) << i;
    EXPECT_EQ(read.enterSounds[i], contents.enterSounds[i].record) << i;
    EXPECT_EQ(read.melodies[i], contents.melodies[i].record) << i;
  }
  EXPECT_EQ(read.packageStart(), static_cast<std::int64_t>(contents.executable.size()));
  EXPECT_EQ(read.trailer.PreviewSize, 9);
  EXPECT_EQ(read.trailer.LogoSize, 18);
  EXPECT_GT(read.trailer.LogoStoredSize, 0);
}

TEST(PackageRoundTrip, EmptyPackageIsValid) {
  ScratchDir dir;
  const auto path = writeSaver(dir, PackageContents{});
  const SaverPackage read = readSaverPackage(path, PackageReadForm::Slideshow);
  EXPECT_TRUE(read.items.empty());
  EXPECT_TRUE(read.melodies.empty());
  EXPECT_EQ(read.strings, TSCVarSizeInfo{});
  EXPECT_EQ(read.packageStart(), 0);
  EXPECT_EQ(std::filesystem::file_size(path), TrailerAndMagicSize + 18 * 2);
}

TEST(PackageRoundTrip, LongestStringIsReadWholeAndEmptyStringTakesTwoBytes) {
  ScratchDir dir;
  PackageContents contents;
  contents.strings.AboutText = std::string(65535, 'a');
  contents.strings.TranslationText = "last";
  const auto path = writeSaver(dir, contents);
  const SaverPackage read = readSaverPackage(path, PackageReadForm::Configuration);
  EXPECT_EQ(read.strings.AboutText.size(), 65535u);
  EXPECT_EQ(read.strings.TranslationText, "last");
  EXPECT_EQ(std::filesystem::file_size(path), TrailerAndMagicSize + 18 * 2 + 65535 + 4);
  contents.strings.AboutText.push_back('a');
  EXPECT_THROW(buildSaverPackage(contents), std::invalid_argument);
}

TEST(PackageRoundTrip, FiveLetterExtensionFillsItsFieldWithoutClosingZero) {
  ScratchDir dir;
  PackageContents contents;
  EmbeddedEntry<TItemRecord> item;
  item.record.Extension = ".MPEG";
  contents.items.push_back(item);
  const auto path = writeSaver(dir, contents);
  const auto bytes = readFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 17), ".MPEG");
  EXPECT_EQ(bytes[17], 0);  // reserved, not a terminator
  EXPECT_EQ(readSaverPackage(path, PackageReadForm::Slideshow).items[0].Extension, ".MPEG");
}

TEST(PackageRoundTrip, StoredExeSizeIsIgnored) {
  ScratchDir dir;
  PackageContents contents;
  contents.executable = fakeProgram();
  const auto path = writeSaver(dir, contents);
  patchTrailerInt32(path, 4, -12345);
  const auto read = readSaverPackage(path, PackageReadForm::Slideshow);
  EXPECT_EQ(read.trailer.ExeSize, static_cast<std::int32_t>(std::filesystem::file_size(path)));
  EXPECT_EQ(read.packageStart(), static_cast<std::int64_t>(contents.executable.size()));
}

TEST(PackageRoundTrip, ConfigurationFormReadsNoRecords) {
  ScratchDir dir;
  PackageContents contents;
  contents.items.resize(2);
  const auto path = writeSaver(dir, contents);
  EXPECT_TRUE(readSaverPackage(path, PackageReadForm::Configuration).items.empty());
  EXPECT_EQ(readSaverPackage(path, PackageReadForm::Slideshow).items.size(), 2u);
}

}  // namespace
}  // namespace glimmer::test
