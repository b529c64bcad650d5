#include "core/app/package_loading.h"

#include <gtest/gtest.h>

#include "core/package/damaged_package.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

struct RecordingMessageBoxes : MessageBoxes {
  void showError(std::string_view caption, std::string_view text) override {
    shown.emplace_back(std::string(caption), std::string(text));
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

TEST(PackageLoading, DamagedPackageShowsTheMessageOnceAndGivesNothing) {
  ScratchDir dir;
  writeFileBytes(dir / "plain", Bytes(300, 0));
  RecordingMessageBoxes messages;
  const auto package = loadPackageOrReport(dir / "plain", PackageReadForm::Slideshow, messages,
                                           std::string(DefaultApplicationTitle));
  EXPECT_FALSE(package.has_value());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].first, "Screen Saver");
  EXPECT_EQ(messages.shown[0].second, DamagedPackageMessage);
}

TEST(PackageLoading, SoundPackageShowsNothing) {
  ScratchDir dir;
  PackageContents contents;
  contents.strings.SaverName = "Sea";
  const auto path = writeSaver(dir, contents);
  RecordingMessageBoxes messages;
  const auto package = loadPackageOrReport(path, PackageReadForm::Slideshow, messages, "x");
  ASSERT_TRUE(package.has_value());
  EXPECT_EQ(package->strings.SaverName, "Sea");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace glimmer::test

#include "core/app/saver_file.h"

namespace glimmer::test {
namespace {

TEST(SaverFile, GivenFileWinsOverTheProgramItself) {
  EXPECT_EQ(saverFilePath(std::filesystem::path("/x/y.scr")), "/x/y.scr");
  const auto own = saverFilePath(std::nullopt);
  EXPECT_EQ(own.filename(), "package_tests");
  // A test program has no package appended: reading it is the damaged-package case.
  EXPECT_THROW(readSaverPackage(own, PackageReadForm::Slideshow), DamagedPackage);
}

}  // namespace
}  // namespace glimmer::test
