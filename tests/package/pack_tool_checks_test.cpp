// glimmer-pack as a user runs it: --help and --version, the checks of `build` (errors stop it,
// --warn-only lets it through) and of `validate` on a saver that exists, and a build whose
// effect sets are lists making the same saver as the extracted manifest does.
#include <gtest/gtest.h>

#include <fstream>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "package/package_fixture.h"
#include "support/program_run.h"

namespace glimmer::test {
namespace {

ProgramResult runPack(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), GLIMMER_PACK_EXE);
  return runProgram(arguments);
}

TEST(PackToolInformation, HelpAndVersionGoToStandardOutput) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--version"}, std::string("glimmer-pack ") + GLIMMER_VERSION + "\n"},
      {{"--help"}, "Builds, checks, inspects and unpacks Glimmer saver packages"},
      {{"build", "--help"}, "Write a saver from a JSON manifest"},
      {{"validate", "--help"}, "Run the builder's checks on an existing saver"},
  };
  for (const auto& [arguments, expectedStart] : cases) {
    const ProgramResult result = runPack(arguments);
    EXPECT_EQ(result.exitStatus, 0) << arguments.front();
    EXPECT_TRUE(result.output.starts_with(expectedStart)) << result.output;
    EXPECT_EQ(result.errorOutput, "");
  }
}

// A folder with the files a saver is built from and the manifests that name them.
class CheckScene : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFileBytes(dir_ / "photo.png", bytesOf("\x89PNG\r\n\x1A\n picture"));
    writeFileBytes(dir_ / "preview.bmp", bytesOf("BM preview"));
  }

  std::string manifest(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  ScratchDir dir_;
};

constexpr const char* kMislabelled = R"({
  "Blocks": {"Preview": "preview.bmp"},
  "Strings": {"EffectSet": [1, 121]},
  "Items": [{"File": "photo.png", "Extension": ".jpg"}]
})";

// An empty saver would play black: it is refused, and nothing is written.
TEST_F(CheckScene, AnEmptySaverIsRefused) {
  const ProgramResult result =
      runPack({"build", manifest("empty.json", "{}"), "-o", path("empty.scr")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.errorOutput.find("error: the saver has no item to show"), std::string::npos)
      << result.errorOutput;
  EXPECT_FALSE(std::filesystem::exists(path("empty.scr")));
}

// A logo with an alpha channel (PngSuite's basn6a08) is decoded as the runtime decodes it: without
// LogoTransparentColor its transparency would turn white, which the build warns about.
TEST_F(CheckScene, ALogoWithItsOwnTransparencyIsWarnedAboutUnlessAColourIsSet) {
  std::filesystem::copy_file(GLIMMER_SOURCE_DIR "/tests/pictures/pngsuite/basn6a08.png",
                             path("logo.png"));
  const std::string logoWarning = "Blocks.Logo (logo.png) has transparent pixels";
  for (const auto& [colour, warned] :
       {std::pair<std::string, bool>{"", true}, {R"(, "LogoTransparentColor": 16711935)", false}}) {
    const auto source =
        manifest("logo.json", R"({"Blocks": {"Preview": "preview.bmp", "Logo": "logo.png"},
      "Trailer": {"LogoExt": ".png")" +
                                  colour + R"(},
      "Items": [{"File": "photo.png", "Extension": ".png"}]})");
    const ProgramResult result = runPack({"build", source, "-o", path("logo.scr")});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find(logoWarning) != std::string::npos, warned)
        << result.errorOutput;
  }
}

TEST_F(CheckScene, BuildStopsAtErrorsAndWritesNothing) {
  const auto source = manifest("mislabelled.json", kMislabelled);
  const ProgramResult result = runPack({"build", source, "-o", path("out.scr")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out.scr"));
  EXPECT_EQ(result.errorLines(),
            (std::vector<std::string>{
                "glimmer-pack build: " + source +
                    ": error: Strings.EffectSet holds effect 121, outside 1 to 120",
                "glimmer-pack build: " + source +
                    ": error: Items[0] (photo.png): the file is not JPEG as its Extension .jpg "
                    "says but PNG",
            }));
}

TEST_F(CheckScene, WarnOnlyBuildsAndWarns) {
  const auto source = manifest("mislabelled.json", kMislabelled);
  const ProgramResult result = runPack({"build", source, "-o", path("out.scr"), "--warn-only"});
  EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out.scr"));
  ASSERT_EQ(result.errorLines().size(), 2u) << result.errorOutput;
  for (const auto& line : result.errorLines()) {
    EXPECT_TRUE(line.starts_with("glimmer-pack build: " + source + ": warning: ")) << line;
  }
}

TEST_F(CheckScene, AMissingPreviewIsOnlyAWarning) {
  const auto source =
      manifest("plain.json", R"({"Items": [{"File": "photo.png", "Extension": ".PNG"}]})");
  const ProgramResult result = runPack({"build", source, "-o", path("out.scr")});
  EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_EQ(
      result.errorLines(),
      std::vector<std::string>{"glimmer-pack build: " + source +
                               ": warning: the saver has no preview picture (Blocks.Preview)"});
}

TEST_F(CheckScene, ValidateReadsTheSaverBackWithTheSameChecks) {
  runPack({"build", manifest("mislabelled.json", kMislabelled), "-o", path("mislabelled.scr"),
           "--warn-only"});
  runPack({"build", manifest("clean.json", R"({"Blocks": {"Preview": "preview.bmp"},
             "Items": [{"File": "photo.png", "Extension": ".png"},
                       {"File": "photo.png", "Extension": ".png", "Packed": false}]})"),
           "-o", path("clean.scr")});
  writeFileBytes(dir_ / "damaged.scr", Bytes(100, 7));

  const ProgramResult clean = runPack({"validate", path("clean.scr")});
  EXPECT_EQ(clean.exitStatus, 0) << clean.errorOutput;
  EXPECT_EQ(clean.errorOutput, "");

  // Read back, the item is named by its index and extension only: the saver keeps no file names.
  const ProgramResult findings = runPack({"validate", path("mislabelled.scr")});
  EXPECT_EQ(findings.exitStatus, 1);
  EXPECT_EQ(findings.errorLines(),
            (std::vector<std::string>{
                "glimmer-pack validate: " + path("mislabelled.scr") +
                    ": error: Strings.EffectSet holds effect 121, outside 1 to 120",
                "glimmer-pack validate: " + path("mislabelled.scr") +
                    ": error: Items[0]: the file is not JPEG as its Extension .jpg says but PNG",
            }));

  for (const auto& unreadable : {path("damaged.scr"), path("missing.scr")}) {
    const ProgramResult result = runPack({"validate", unreadable});
    EXPECT_EQ(result.exitStatus, 2) << unreadable;
    EXPECT_EQ(result.errorOutput.rfind(DamagedPackageMessage, 0), 0u) << result.errorOutput;
    EXPECT_NE(result.errorLines().back().find(unreadable), std::string::npos);
  }
}

// Real compressed movies pass (their rectangle comes out of the stream after its code tables);
// one whose stream is damaged builds with a warning, on build and on validate.
TEST_F(CheckScene, BuildAndValidateWarnOfAMovieWhoseFrameSizeCannotBeRead) {
  const auto movies = std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "flash_movies";
  Bytes damaged = readFileBytes(movies / "video-js.swf");
  std::fill(damaged.begin() + 8, damaged.end(), 0xAB);
  writeFileBytes(dir_ / "damaged.swf", damaged);
  for (const char* name : {"video-js.swf", "zeroclipboard.swf"})
    std::filesystem::copy_file(movies / name, dir_ / name);
  const auto source = manifest("movies.json", R"({"Blocks": {"Preview": "preview.bmp"},
      "Items": [{"File": "video-js.swf", "Extension": ".swf"},
                {"File": "zeroclipboard.swf", "Extension": ".swf", "Packed": false},
                {"File": "damaged.swf", "Extension": ".swf"}]})");
  const std::string warning =
      "the movie's frame size cannot be read (the movie's zlib header cannot be decoded), so it "
      "will not play";
  const ProgramResult built = runPack({"build", source, "-o", path("movies.scr")});
  EXPECT_EQ(built.exitStatus, 0) << built.errorOutput;
  EXPECT_EQ(built.errorLines(),
            std::vector<std::string>{"glimmer-pack build: " + source +
                                     ": warning: Items[2] (damaged.swf): " + warning});
  const ProgramResult validated = runPack({"validate", path("movies.scr")});
  EXPECT_EQ(validated.exitStatus, 1) << "validate fails on any finding";
  EXPECT_EQ(validated.errorLines(),
            std::vector<std::string>{"glimmer-pack validate: " + path("movies.scr") +
                                     ": warning: Items[2]: " + warning});
}

TEST_F(CheckScene, ValidateNamesAnItemWhoseDataLiesOutsideTheFile) {
  PackageContents contents;
  contents.preview = bytesOf("BM preview");
  TItemRecord stray;
  stray.Extension = ".png";
  stray.DataOffset = 1 << 30;
  stray.DataSize = 10;
  contents.items = {{stray, std::nullopt, false}};
  const auto saver = writeSaver(dir_, contents, "stray.scr");
  const ProgramResult result = runPack({"validate", saver.string()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.errorLines(),
            std::vector<std::string>{"glimmer-pack validate: " + saver.string() +
                                     ": error: Items[0]: the data cannot be read: data lies "
                                     "outside the file"});
}

// An item whose packed stream is damaged past the first bytes that are sniffed cannot be shown
// by the runtime either: validate reads every stream to its end.
TEST_F(CheckScene, ValidateNamesAnItemWhosePackedStreamIsDamagedPastItsHead) {
  PackageContents contents;
  contents.executable = fakeProgram();
  contents.preview = bytesOf("BM preview");
  Bytes picture = bytesOf("\x89PNG\r\n\x1A\n");
  // Bytes that do not repeat, so the stream stays long and its end lies far past the head.
  for (std::uint32_t i = 0; picture.size() < 20000; ++i)
    picture.push_back(static_cast<std::uint8_t>((i * 2654435761u) >> 24));
  TItemRecord item;
  item.Extension = ".png";
  contents.items = {{item, picture, true}};
  const auto saver = writeSaver(dir_, contents, "stream.scr");
  EXPECT_EQ(runPack({"validate", saver.string()}).exitStatus, 0) << "the saver as written";

  const SaverPackage package = readSaverPackage(saver, PackageReadForm::Slideshow);
  ASSERT_EQ(package.items.size(), 1u);
  const TItemRecord& written = package.items[0];
  ASSERT_TRUE(written.isPacked());
  ASSERT_GT(written.PackedSize, 1000);
  Bytes file = readFileBytes(saver);
  // Spoil the stream's second half: its first bytes still inflate to a PNG's signature.
  const auto streamStart = static_cast<std::size_t>(package.packageStart() + written.DataOffset);
  for (std::size_t i = static_cast<std::size_t>(written.PackedSize) / 2;
       i < static_cast<std::size_t>(written.PackedSize); ++i)
    file[streamStart + i] = 0xFF;
  writeFileBytes(saver, file);

  const ProgramResult result = runPack({"validate", saver.string()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.errorLines(),
            std::vector<std::string>{"glimmer-pack validate: " + saver.string() +
                                     ": error: Items[0]: the data cannot be read: packed stream "
                                     "is damaged"});
}

TEST_F(CheckScene, AListManifestRebuildsFromItsExtractionByteForByte) {
  const auto source = manifest("lists.json", R"({
    "Blocks": {"Preview": "preview.bmp"},
    "Strings": {"EffectSet": [1, 5, 17, 33]},
    "Items": [{"File": "photo.png", "Extension": ".png", "ItemEffect": [120], "ItemEffectSpeed": 3}]
  })");
  ASSERT_EQ(runPack({"build", source, "-o", path("first.scr")}).exitStatus, 0);
  ASSERT_EQ(runPack({"extract", path("first.scr"), path("unpacked")}).exitStatus, 0);
  const ProgramResult again =
      runPack({"build", path("unpacked/manifest.json"), "-o", path("again.scr")});
  ASSERT_EQ(again.exitStatus, 0) << again.errorOutput;
  EXPECT_EQ(readFileBytes(dir_ / "again.scr"), readFileBytes(dir_ / "first.scr"));

  const ProgramResult listing = runPack({"inspect", path("again.scr")});
  EXPECT_NE(listing.output.find("  EffectSet: [1, 5, 17, 33]\n"), std::string::npos)
      << listing.output;
  EXPECT_NE(listing.output.find("    ItemEffect: [120]\n"), std::string::npos) << listing.output;
}

}  // namespace
}  // namespace glimmer::test
