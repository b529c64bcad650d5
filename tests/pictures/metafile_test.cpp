#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/package/package_reader.h"
#include "core/pictures/metafile_records.h"
#include "core/pictures/metafile_render_size.h"
#include "core/pictures/metafile_writer.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "core/slideshow/item_composer.h"
#include "package/package_fixture.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 kRed = 0xFFFF0000;
constexpr Pixel32 kBlue = 0xFF0000FF;
constexpr std::uint32_t kRedRef = 0x000000FF;
constexpr std::uint32_t kBlueRef = 0x00FF0000;

// A 200 x 100 frame with a red rectangle at (50, 20)-(150, 80) and a blue one in the corner.
const std::array<MetafileRectangle, 2> kShapes{
    {{{50, 20, 150, 80}, kRedRef}, {{0, 0, 20, 10}, kBlueRef}}};

struct FormatCase {
  const char* name;
  PictureFormat format;
  const char* extension;
  std::function<Bytes(int, int, std::span<const MetafileRectangle>)> encode;
};

const std::array<FormatCase, 2> kFormats{{
    {"wmf", pictureFormatNamed("WMF"), ".wmf", encodeWmf},
    {"emf", pictureFormatNamed("EMF"), ".EMF", encodeEmf},
}};

class MetafileFormatTest : public testing::TestWithParam<FormatCase> {};

// Pixels well inside and outside each shape; edges may be anti-aliased.
void expectShapes(const Bitmap32& bitmap, int scale) {
  const auto at = [&](int x, int y) { return bitmap.pixel(x * scale, y * scale); };
  EXPECT_EQ(at(52, 22), kRed);
  EXPECT_EQ(at(100, 50), kRed);
  EXPECT_EQ(at(147, 77), kRed);
  EXPECT_EQ(at(2, 2), kBlue);
  EXPECT_EQ(at(17, 7), kBlue);
  // What the metafile does not paint stays transparent.
  EXPECT_EQ(at(47, 50) >> 24, 0u);
  EXPECT_EQ(at(153, 50) >> 24, 0u);
  EXPECT_EQ(at(100, 17) >> 24, 0u);
  EXPECT_EQ(at(100, 83) >> 24, 0u);
  EXPECT_EQ(at(190, 95) >> 24, 0u);
}

TEST_P(MetafileFormatTest, DrawsAtNaturalSizeWithoutARequestedSize) {
  PictureResult result = loadPicture(GetParam().encode(200, 100, kShapes), GetParam().format);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().naturalWidth, 200);
  EXPECT_EQ(result.value().naturalHeight, 100);
  ASSERT_EQ(result.value().bitmap.width(), 200);
  ASSERT_EQ(result.value().bitmap.height(), 100);
  expectShapes(result.value().bitmap, 1);
}

TEST_P(MetafileFormatTest, DrawsAtTheRequestedSizeKeepingTheNaturalSize) {
  DecodeOptions options;
  options.coverWidth = 400;
  options.coverHeight = 150;
  PictureResult result =
      loadPicture(GetParam().encode(200, 100, kShapes), GetParam().format, options);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().naturalWidth, 200);
  ASSERT_EQ(result.value().bitmap.width(), 400);
  ASSERT_EQ(result.value().bitmap.height(), 200);
  expectShapes(result.value().bitmap, 2);
}

TEST_P(MetafileFormatTest, FileExtensionSelectsTheDecoder) {
  ScratchDir dir;
  const auto path = dir / (std::string("picture") + GetParam().extension);
  writeFileBytes(path, GetParam().encode(200, 100, kShapes));
  PictureResult result = loadPictureFile(path);
  ASSERT_TRUE(result.ok()) << result.error();
  expectShapes(result.value().bitmap, 1);
}

TEST_P(MetafileFormatTest, DamagedFilesFailCleanly) {
  const Bytes good = GetParam().encode(200, 100, kShapes);
  std::vector<std::pair<const char*, Bytes>> cases;
  cases.emplace_back("empty", Bytes{});
  for (std::size_t keep : {std::size_t{4}, std::size_t{30}, good.size() / 2, good.size() - 2}) {
    cases.emplace_back("cut short", Bytes(good.begin(), good.begin() + keep));
  }
  Bytes garbage(good.size(), 0xA5);
  cases.emplace_back("garbage", garbage);
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(loadPicture(bytes, GetParam().format).ok());
  }
}

TEST_P(MetafileFormatTest, TooManyRecordsFailWithoutDrawing) {
  std::vector<MetafileRectangle> many(kMaxMetafileRecords / 4 + 1, {{1, 1, 2, 2}, kRedRef});
  PictureResult result = loadPicture(GetParam().encode(20, 20, many), GetParam().format);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("too many records"), std::string::npos) << result.error();
}

INSTANTIATE_TEST_SUITE_P(Formats, MetafileFormatTest, testing::ValuesIn(kFormats),
                         [](const auto& suite) { return std::string(suite.param.name); });

// Patches a 32-bit little-endian value.
void put32At(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(MetafileRecords, SizesThatLeaveTheFileAreRejected) {
  // Placeable header 22 bytes, standard header 18, then the first record's size in words.
  Bytes wmf = encodeWmf(20, 20, kShapes);
  put32At(wmf, 40, 0x7FFFFFFF);
  EXPECT_THROW(checkWmfRecords(wmf), PictureError);
  put32At(wmf, 40, 0);
  EXPECT_THROW(checkWmfRecords(wmf), PictureError);

  Bytes emf = encodeEmf(20, 20, kShapes);
  Bytes statedTooLong = emf;
  put32At(statedTooLong, 48, static_cast<std::uint32_t>(emf.size() + 4));
  EXPECT_THROW(checkEmfRecords(statedTooLong), PictureError);
  Bytes oddRecord = emf;
  put32At(oddRecord, 88 + 4, 10);  // first record after the header: size not a multiple of 4
  EXPECT_THROW(checkEmfRecords(oddRecord), PictureError);
  Bytes endless = emf;
  put32At(endless, 88 + 4, 0);
  EXPECT_THROW(checkEmfRecords(endless), PictureError);
}

TEST(MetafileRecords, LargestRecordFieldIsSetToTheTruth) {
  Bytes wmf = encodeWmf(20, 20, kShapes);
  put32At(wmf, 22 + 12, 0xFFFFFFFF);  // would make the player reserve gigabytes
  const CheckedWmf checked = checkWmfRecords(wmf);
  const auto* field = checked.bytes.data() + 22 + 12;
  EXPECT_EQ(field[0] | field[1] << 8 | field[2] << 16 | field[3] << 24, 8);
  EXPECT_TRUE(loadPicture(wmf, pictureFormatNamed("WMF")).ok());
}

TEST(MetafileRenderSize, NaturalAndRequestedSizes) {
  struct Case {
    const char* name;
    MetafileSize natural;
    int coverWidth, coverHeight;
    MetafileSize expected;
  };
  const Case cases[] = {
      {"no request: natural", {200, 100}, 0, 0, {200, 100}},
      {"fit into a screen", {200, 100}, 1920, 960, {1920, 960}},
      {"stretch: covers both sides", {200, 100}, 1920, 1080, {2160, 1080}},
      {"smaller than natural", {2000, 1000}, 100, 50, {100, 50}},
      {"sides capped", {100000, 10}, 0, 0, {kMaxMetafileSide, 1}},
      {"area capped", {16000, 16000}, 0, 0, {5792, 5792}},
      {"request beyond the caps", {10, 10}, 1 << 20, 1 << 20, {5792, 5792}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodeOptions options;
    options.coverWidth = c.coverWidth;
    options.coverHeight = c.coverHeight;
    const MetafileSize size = metafileRenderSize(c.natural, options);
    EXPECT_EQ(size, c.expected) << size.width << " x " << size.height;
    EXPECT_LE(std::int64_t{size.width} * size.height, kMaxMetafilePixels);
  }
  EXPECT_EQ(metafileNaturalSize(0, -5), (MetafileSize{1, 1}));
  EXPECT_EQ(metafileNaturalSize(199.6, 100.2), (MetafileSize{200, 100}));
}

// A Windows metafile that writes text in a face that no system has, with characters that would
// break the markup if they were copied into it unescaped.
Bytes wmfWithText(const std::string& face) {
  Bytes records;
  const auto put16 = [&](int value) {
    records.push_back(static_cast<std::uint8_t>(value & 0xFF));
    records.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  };
  const auto record = [&](int function, std::vector<int> parameters) {
    const auto words = static_cast<int>(3 + parameters.size());
    put16(words);
    put16(0);
    put16(function);
    for (int parameter : parameters) put16(parameter);
  };
  std::vector<int> font{-30, 0, 0, 0, 700, 0, 0, 0, 0};
  std::string name = face;
  name.resize(32, '\0');
  for (std::size_t i = 0; i < name.size(); i += 2) {
    font.push_back(static_cast<unsigned char>(name[i]) | static_cast<unsigned char>(name[i + 1])
                                                             << 8);
  }
  record(0x02FB, font);  // create font
  record(0x012D, {1});   // select it (the pen holds slot 0)
  record(0x0521, {4, 'T' | 'e' << 8, 'x' | 't' << 8, 60, 10});
  record(0, {});
  Bytes out = encodeWmf(200, 100, {});
  // Replace the sample's end record (3 words) by the text records.
  out.resize(out.size() - 6);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

TEST(WmfText, MissingFontsAndOddFaceNamesStillDraw) {
  for (const std::string face : {"No Such Face 123", "A\"<b>&'", ""}) {
    SCOPED_TRACE(face);
    PictureResult result = loadPicture(wmfWithText(face), pictureFormatNamed("WMF"));
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().naturalWidth, 200);
  }
}

TEST(MetafileItems, ComposerDrawsAMetafileItemFittedToTheScreen) {
  for (const FormatCase& format : kFormats) {
    SCOPED_TRACE(format.name);
    ScratchDir dir;
    std::filesystem::create_directory(dir / "tmp");
    PackageContents contents;
    contents.trailer.Stretch = 1;  // stretch to the screen
    TItemRecord item;
    item.Extension = format.extension;
    contents.items.push_back({item, format.encode(200, 100, kShapes), true});
    SaverPackage package = readSaverPackage(writeSaver(dir, contents), PackageReadForm::Slideshow);
    ItemComposer composer(package, (dir / "tmp").string() + "/", [](int) { return 0; });
    std::optional<Bitmap32> logo;
    const ComposedItem shown = composer.LoadImage(0, {400, 300, nullptr, &logo});
    ASSERT_TRUE(shown.composed);
    EXPECT_EQ(composer.ItemRect, (Rect{0, 0, 400, 300}));
    // Drawn at least as large as shown, then scaled by (2, 3).
    const auto file = dir / (std::string("item") + format.extension);
    writeFileBytes(file, format.encode(200, 100, kShapes));
    const DecodedItem decoded = decodeItemFile(file, {0, 1, 400, 300, false, 0}, {});
    EXPECT_GE(decoded.bitmap.width(), 400);
    EXPECT_GE(decoded.bitmap.height(), 300);
    EXPECT_EQ(shown.picture.pixel(200, 150), kRed);
    EXPECT_EQ(shown.picture.pixel(105, 63), kRed);
    EXPECT_EQ(shown.picture.pixel(20, 15), kBlue);
    EXPECT_EQ(shown.picture.pixel(200, 40), 0xFF000000u);  // unpainted: opaque black
  }
}

}  // namespace
}  // namespace glimmer::test
