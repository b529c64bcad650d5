#include "tools/glimmer-pack/lib/manifest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "package/package_fixture.h"
#include "support/program_run.h"
#include "tools/glimmer-pack/lib/package_export.h"

namespace glimmer::test {
namespace {

using nlohmann::json;

class ManifestTest : public ::testing::Test {
 protected:
  // Each file begins the way its kind does, so the builder's checks pass.
  void SetUp() override {
    writeFileBytes(dir_ / "a.jpg", jpegBytes());
    writeFileBytes(dir_ / "b.MPEG", bytesOf(std::string("\0\0\1\xBA", 4) + "mpeg bytes"));
    writeFileBytes(dir_ / "logo.png", bytesOf("logo"));
    writeFileBytes(dir_ / "mask.png", bytesOf("\x89PNG\r\n\x1A\nmask"));
    writeFileBytes(dir_ / "tune.mid", bytesOf("MThd tune"));
    writeFileBytes(dir_ / "ding.wav", bytesOf(std::string("RIFF\x04\0\0\0WAVE ding", 17)));
  }

  static Bytes jpegBytes() {
    Bytes bytes(3000, 0x41);
    bytes[0] = 0xFF;
    bytes[1] = 0xD8;
    bytes[2] = 0xFF;
    return bytes;
  }

  json sampleManifest() const {
    return json::parse(R"({
      "Trailer": {"Seconds": 7, "DisplayOrder": 2, "ExitESC": true, "LogoExt": ".png",
                  "LogoTransparentColor": 536870911, "EffectSpeed": 4},
      "Strings": {"SaverName": "Caf\u00e9 Saver", "ExitUrl": "https://example.org/",
                  "TranslationText": "Screen Saver\r\nClose=Schliessen"},
      "Blocks": {"Logo": "logo.png"},
      "Items": [
        {"File": "a.jpg", "Extension": ".JPG", "CaptionText": "Line one\r\nLine two",
         "CaptionFontSize": 14, "CaptionColor": 16777215, "MaskIndex": 0, "EnterSoundIndex": 0, "ItemEffect": "\u0001\u0017"},
        {"File": "b.MPEG", "Extension": ".MPEG", "Packed": false, "ItemSeconds": -1}
      ],
      "Masks": [{"File": "mask.png", "Format": 1}],
      "EnterSounds": [{"File": "ding.wav", "Extension": ".wav"}],
      "Melodies": [{"File": "tune.mid", "Extension": ".MID"}]
    })");
  }

  ScratchDir dir_;
};

TEST_F(ManifestTest, BuildsWhatTheManifestSays) {
  const PackageContents contents = pack::contentsFromManifest(sampleManifest(), dir_.path());
  const auto path = writeSaver(dir_, contents);
  const SaverPackage package = readSaverPackage(path, PackageReadForm::Slideshow);
  EXPECT_EQ(package.strings.SaverName, "Caf\xE9 Saver");
  EXPECT_EQ(package.trailer.Seconds, 7);
  EXPECT_TRUE(package.trailer.ExitESC);
  ASSERT_EQ(package.items.size(), 2u);
  EXPECT_EQ(package.items[0].CaptionText, "Line one\r\nLine two");
  EXPECT_EQ(package.items[0].ItemEffect, std::string("\x01\x17"));
  EXPECT_GT(package.items[0].PackedSize, 0);
  EXPECT_EQ(package.items[0].DataSize, 3000);
  EXPECT_EQ(package.items[1].PackedSize, 0);
  EXPECT_EQ(package.masks[0].Format, 1);
  EXPECT_EQ(package.trailer.LogoSize, 4);
}

TEST_F(ManifestTest, ExtractedManifestRebuildsTheSameSaver) {
  const auto original =
      writeSaver(dir_, pack::contentsFromManifest(sampleManifest(), dir_.path()), "first.scr");
  const SaverPackage package = readSaverPackage(original, PackageReadForm::Slideshow);
  const auto folder = dir_ / "unpacked";
  const auto result = pack::exportPackage(package, folder);
  EXPECT_TRUE(result["Failed"].empty());
  EXPECT_EQ(readFileBytes(folder / "item-0001.JPG"), jpegBytes());
  EXPECT_EQ(readFileBytes(folder / "melody-0001.MID"), bytesOf("MThd tune"));

  const auto rebuilt =
      writeSaver(dir_, pack::loadManifestFile(folder / "manifest.json"), "again.scr");
  EXPECT_EQ(readFileBytes(rebuilt), readFileBytes(original));
}

TEST_F(ManifestTest, InspectOutputIsAManifest) {
  const auto path = writeSaver(dir_, pack::contentsFromManifest(sampleManifest(), dir_.path()));
  const auto described = pack::describePackage(readSaverPackage(path, PackageReadForm::Slideshow));
  EXPECT_EQ(described["Strings"]["SaverName"], "Caf\u00e9 Saver");
  EXPECT_EQ(described["Items"][0]["CaptionFontSize"], 14);
  EXPECT_EQ(described["Trailer"]["ItemCount"], 2);
  const PackageContents again = pack::contentsFromManifest(described, dir_.path());
  EXPECT_EQ(again.items[0].record.CaptionText, "Line one\r\nLine two");
  EXPECT_FALSE(again.items[0].data.has_value());
}

struct BadManifest {
  const char* name;
  const char* manifest;
  const char* mentions;
};

class BadManifestTest : public ManifestTest, public ::testing::WithParamInterface<BadManifest> {};

TEST_P(BadManifestTest, NamesTheField) {
  try {
    pack::contentsFromManifest(json::parse(GetParam().manifest), dir_.path());
    FAIL() << "accepted";
  } catch (const pack::ManifestError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos)
        << error.what();
  }
}

const BadManifest kBadManifests[] = {
    {"UnknownTrailerField", R"({"Trailer": {"Secnds": 5}})", "Trailer.Secnds"},
    {"WrongType", R"({"Trailer": {"Loop": 1}})", "Trailer.Loop"},
    {"OutOfRange", R"({"Trailer": {"Seconds": 4294967296}})", "Trailer.Seconds"},
    {"ExtensionTooLong", R"({"Items": [{"Extension": ".JPEG2"}]})", "Items[0].Extension"},
    {"MissingFile", R"({"Items": [{"File": "nowhere.jpg"}]})", "Items[0].File"},
    {"NotRepresentable", R"({"Strings": {"SaverName": "\u4e2d"}})", "Strings.SaverName"},
    {"UnknownString", R"({"Strings": {"Name": "x"}})", "Strings.Name"},
    {"UnknownBlock", R"({"Blocks": {"Banner": "a.jpg"}})", "Blocks.Banner"},
    {"UnknownSection", R"({"Item": []})", "Item"},
    {"ItemsNotAList", R"({"Items": {}})", "Items"},
    {"MaskFormatTooBig", R"({"Masks": [{"Format": 256}]})", "Masks[0].Format"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadManifestTest, ::testing::ValuesIn(kBadManifests),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ManifestTest, TextLongerThanItsRecordFieldIsRefused) {
  json manifest = {
      {"Items", json::array({json::object(), {{"CaptionText", std::string(252, 'x')}}})}};
  EXPECT_THROW(
      {
        try {
          pack::contentsFromManifest(manifest, dir_.path());
        } catch (const pack::ManifestError& error) {
          EXPECT_NE(std::string(error.what()).find("Items[1].CaptionText"), std::string::npos);
          throw;
        }
      },
      pack::ManifestError);
  manifest["Items"][1]["CaptionText"] = std::string(251, 'x');
  EXPECT_NO_THROW(pack::contentsFromManifest(manifest, dir_.path()));
}

TEST_F(ManifestTest, EffectSetsAreListsOfEffectNumbersAndTheByteStringStillReads) {
  json asList = sampleManifest();
  asList["Strings"]["EffectSet"] = {1, 5, 17, 33};
  asList["Items"][0]["ItemEffect"] = {1, 23};
  json asBytes = sampleManifest();
  asBytes["Strings"]["EffectSet"] = "\u0001\u0005\u0011\u0021";
  const PackageContents fromList = pack::contentsFromManifest(asList, dir_.path());
  EXPECT_EQ(fromList.strings.EffectSet, std::string("\x01\x05\x11\x21"));
  EXPECT_EQ(buildSaverPackage(fromList),
            buildSaverPackage(pack::contentsFromManifest(asBytes, dir_.path())));

  const auto path = writeSaver(dir_, fromList);
  const SaverPackage package = readSaverPackage(path, PackageReadForm::Slideshow);
  EXPECT_EQ(pack::describePackage(package)["Strings"]["EffectSet"], json({1, 5, 17, 33}));
  EXPECT_EQ(pack::describePackage(package)["Items"][0]["ItemEffect"], json({1, 23}));
  EXPECT_EQ(pack::describePackage(package)["Items"][1]["ItemEffect"], json::array());
  const std::string listing = pack::describePackageText(package);
  EXPECT_NE(listing.find("  EffectSet: [1, 5, 17, 33]\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("    ItemEffect: [1, 23]\n"), std::string::npos) << listing;
}

TEST_F(ManifestTest, EffectListsThatCannotBeStoredNameTheirField) {
  const std::pair<json, const char*> cases[] = {
      {{{"Strings", {{"EffectSet", {1, 256}}}}}, "Strings.EffectSet[1]"},
      {{{"Strings", {{"EffectSet", {1, -1}}}}}, "Strings.EffectSet[1]"},
      {{{"Strings", {{"EffectSet", 5}}}}, "Strings.EffectSet"},
      {{{"Items", json::array({{{"ItemEffect", std::vector<int>(252, 1)}}})}},
       "Items[0].ItemEffect"},
  };
  for (const auto& [manifest, field] : cases) {
    try {
      pack::contentsFromManifest(manifest, dir_.path());
      ADD_FAILURE() << "accepted " << manifest.dump();
    } catch (const pack::ManifestError& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
}

// Runs the real tool and returns its exit status with what it wrote to standard error. The
// arguments are separated by spaces; the scratch paths hold none.
std::pair<int, std::string> runPack(const std::string& arguments, const ScratchDir&) {
  std::vector<std::string> call{GLIMMER_PACK_EXE};
  std::istringstream words(arguments);
  for (std::string word; words >> word;) call.push_back(word);
  const ProgramResult result = runProgram(call);
  return {result.exitStatus, result.errorOutput};
}

TEST_F(ManifestTest, ToolReportsDamagedPackagesWithStatusTwo) {
  writeFileBytes(dir_ / "broken.scr", Bytes(100, 7));
  for (const char* command : {"inspect", "inspect --json"}) {
    const auto [status, errors] =
        runPack(std::string(command) + " " + (dir_ / "broken.scr").string(), dir_);
    EXPECT_EQ(status, 2) << command;
    EXPECT_NE(errors.find(DamagedPackageMessage), std::string::npos) << command;
  }
}

TEST_F(ManifestTest, ToolBuildsAndInspects) {
  std::ofstream(dir_ / "manifest.json") << sampleManifest().dump();
  const auto out = dir_ / "out.scr";
  EXPECT_EQ(
      runPack("build " + (dir_ / "manifest.json").string() + " -o " + out.string(), dir_).first, 0);
  EXPECT_EQ(runPack("inspect --json " + out.string(), dir_).first, 0);
  EXPECT_EQ(runPack("extract " + out.string() + " " + (dir_ / "x").string(), dir_).first, 0);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "x" / "manifest.json"));
  EXPECT_EQ(runPack("validate " + out.string(), dir_).first, 1);  // it has no preview

  std::ofstream(dir_ / "bad.json") << R"({"Trailer": {"Secnds": 1}})";
  const auto [status, errors] =
      runPack("build " + (dir_ / "bad.json").string() + " -o " + out.string(), dir_);
  EXPECT_EQ(status, 1);
  EXPECT_NE(errors.find("Trailer.Secnds"), std::string::npos);
}

}  // namespace
}  // namespace glimmer::test
