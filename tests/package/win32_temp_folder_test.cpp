// The private temporary folder on Windows: "Glimmer" below the user's temporary folder, or a fresh
// folder for this process when something else holds that name.
#include <gtest/gtest.h>

#ifndef _WIN32

TEST(Win32TempFolder, OnlyOnWindows) {
  GTEST_SKIP() << "the user's temporary folder of Windows (GetTempPathW); the POSIX folder is "
                  "checked by TempFolder";
}

#else

#include <windows.h>

#include <filesystem>

#include "core/package/run_folder.h"
#include "core/package/temp_folder.h"
#include "core/system/user_temp_folder.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

std::filesystem::path userTempFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
  return std::filesystem::path(std::wstring(buffer, length));
}

// Each case runs with its own user temporary folder.
class Win32TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ::GetEnvironmentVariableW(L"TMP", saved_, MAX_PATH);
    ::SetEnvironmentVariableW(L"TMP", base_.path().c_str());
  }
  void TearDown() override {
    // The run's folder is held open while it exists: it goes before the scratch folder does.
    removeRunFolder();
    ::SetEnvironmentVariableW(L"TMP", saved_);
  }

  ScratchDir base_;
  wchar_t saved_[MAX_PATH + 1] = {};
};

// The run's own folder inside "Glimmer", the per-user folder below the user's temporary folder.
TEST_F(Win32TempFolder, IsARunFolderInGlimmerBelowTheUserTemporaryFolder) {
  const std::string folder = GetTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  // Compared by name: both come from GetTempPathW, and the C++ library's file identity does not
  // hold for folders under Wine.
  const std::filesystem::path runFolder = std::filesystem::path(folder).parent_path();
  EXPECT_EQ(runFolder.parent_path(), userTempFolder() / "Glimmer");
  EXPECT_TRUE(runFolder.filename().string().starts_with(RunFolderPrefix));
  EXPECT_EQ(std::filesystem::path(GetUserTempFolder()).parent_path(), userTempFolder() / "Glimmer");
  EXPECT_EQ(GetTempFolder(), folder);
  removeRunFolder();
  EXPECT_FALSE(std::filesystem::exists(runFolder));
}

TEST_F(Win32TempFolder, ANameTakenByAFileGivesAFolderOfTheProcess) {
  writeFileBytes(base_ / "Glimmer", {1, 2, 3});
  const std::string folder = GetTempFolder();
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(folder)));
  // The process's own folder, and the run's folder inside it.
  EXPECT_EQ(std::filesystem::path(folder).parent_path().parent_path().parent_path(),
            std::filesystem::path(userTempFolder()).parent_path());
  EXPECT_TRUE(std::filesystem::is_regular_file(base_ / "Glimmer"));
}

}  // namespace
}  // namespace glimmer::test

#endif
