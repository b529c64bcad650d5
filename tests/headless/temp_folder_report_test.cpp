// What the user learns when the temporary folder cannot take the saver's files, and items that
// could never be shown being left out without being written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <optional>

#include "headless_harness.h"

namespace glimmer::test {
namespace {

// Points the per-user temporary folder somewhere no folder can be made, for the object's life.
class UnusableTempFolder {
 public:
  explicit UnusableTempFolder(const std::filesystem::path& file) {
    writeFileBytes(file, {1});
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
      if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
      ::setenv(name, (file / "below-a-file").c_str(), 1);
    }
  }
  ~UnusableTempFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }
  UnusableTempFolder(const UnusableTempFolder&) = delete;
  UnusableTempFolder& operator=(const UnusableTempFolder&) = delete;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

struct RoleCase {
  const char* name;
  const char* saverName;
  bool messageShown;
};

void PrintTo(const RoleCase& c, std::ostream* out) {
  *out << c.name;
}

class TempFolderReport : public ::testing::TestWithParam<RoleCase> {};

// Told once, as a folder failure and not as a damaged package; a message only where the user
// started the run.
TEST_P(TempFolderReport, AFolderThatCannotBeMadeIsToldOnceAndNotAsDamage) {
  HeadlessHarness harness;
  harness.saverName = GetParam().saverName;
  harness.contents.trailer.AllowPresentation = true;
  harness.addPicture(Red);
  testing::internal::CaptureStderr();
  {
    const UnusableTempFolder unusable(harness.dir() / "a-file");
    harness.run(3);
  }
  const std::string errors = testing::internal::GetCapturedStderr();
  const auto failed = harness.eventsNamed("temp_folder_failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0]["reason"].get<std::string>().find("below-a-file"), std::string::npos)
      << failed[0];
  EXPECT_NE(errors.find("the temporary folder cannot take the saver's files"), std::string::npos)
      << errors;
  const auto messages = harness.eventsNamed("message_box");
  ASSERT_EQ(messages.size(), GetParam().messageShown ? 1u : 0u);
  if (GetParam().messageShown) {
    EXPECT_NE(messages[0]["text"].get<std::string>().find("temporary folder"), std::string::npos)
        << messages[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, TempFolderReport,
                         ::testing::Values(RoleCase{"FullScreen", "test.scr", false},
                                           RoleCase{"Presentation", "show.exe", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A picture no decoder would read (above 1 GiB inflated) is skipped at once, never written out,
// and the show goes on.
TEST(ItemSkip, APictureBeyondAnyPictureIsSkippedWithoutBeingWritten) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  TItemRecord huge;
  huge.Extension = ".png";
  huge.DataSize = INT_MAX;
  huge.PackedSize = 16;  // inside the package: the reader checks where data lies
  huge.DataOffset = 0;
  harness.contents.items.push_back({huge, std::nullopt, true});
  harness.addPicture(Green);
  harness.contents.trailer.Seconds = 1;
  ASSERT_EQ(harness.run(4), 0);
  const auto skipped = harness.eventsNamed("item_skipped");
  ASSERT_FALSE(skipped.empty());
  EXPECT_EQ(skipped[0]["index"], 1);
  EXPECT_NE(skipped[0]["reason"].get<std::string>().find("more than a picture may have"),
            std::string::npos)
      << skipped[0];
  const auto shown = harness.shownItems();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 2), shown.end());
  EXPECT_TRUE(harness.eventsNamed("temp_folder_failed").empty());
}

}  // namespace
}  // namespace glimmer::test
