// The private temporary folder on POSIX systems: mode 0700, the user's own, no link, and a
// fallback folder per process, locked while it lives.
#include <gtest/gtest.h>

#ifdef _WIN32

TEST(PosixTempFolder, NotOnWindows) {
  GTEST_SKIP() << "POSIX modes, owners, symbolic links and flock locks; the Windows folder is "
                  "checked by Win32TempFolder";
}

#else

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/package/temp_folder.h"
#include "platform/posix/fallback_temp_folder.h"
#include "platform/posix/private_temp_folder.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

TEST(TempFolder, IsPrivateAndEndsWithSeparator) {
  ScratchDir base;
  const std::string folder = privateTempFolder({base.path().string(), std::nullopt, ::getuid()});
  ASSERT_EQ(folder.back(), '/');
  struct stat status {};
  ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(privateTempFolder({base.path().string(), std::nullopt, ::getuid()}), folder);
}

TEST(TempFolder, FallsBackToTmpDirThenTmp) {
  ScratchDir base;
  const std::string folder = privateTempFolder({std::nullopt, base.path().string(), ::getuid()});
  EXPECT_EQ(folder.rfind(base.path().string(), 0), 0u);
}

TEST(TempFolder, AnUntrustedUsualFolderIsNotUsed) {
  ScratchDir base;
  const auto usual = base / ("glimmer-" + std::to_string(::getuid()));
  const auto elsewhere = base / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, usual);
  const std::string viaLink = privateTempFolder({base.path().string(), std::nullopt, ::getuid()});
  EXPECT_NE(viaLink, usual.string() + "/");
  EXPECT_NE(viaLink.find("glimmer-"), std::string::npos);

  std::filesystem::remove(usual);
  std::filesystem::create_directory(usual);
  std::filesystem::permissions(usual, std::filesystem::perms::all);  // open to everyone
  EXPECT_NE(privateTempFolder({base.path().string(), std::nullopt, ::getuid()}),
            usual.string() + "/");
}

// A usual folder that cannot be trusted: a link to somewhere else.
void spoilUsualFolder(const ScratchDir& base) {
  std::filesystem::create_directory(base / "elsewhere");
  std::filesystem::create_directory_symlink(base / "elsewhere",
                                            base / ("glimmer-" + std::to_string(::getuid())));
}

TEST(TempFolder, FallbackFoldersOfEndedProcessesAreRemoved) {
  ScratchDir base;
  spoilUsualFolder(base);
  const std::string prefix = "glimmer-" + std::to_string(::getuid()) + "-";
  // Left by a process that was killed: private, with a file in it, held by nobody.
  const auto abandoned = base / (prefix + "killed");
  std::filesystem::create_directory(abandoned);
  std::filesystem::permissions(abandoned, std::filesystem::perms::owner_all);
  writeFileBytes(abandoned / "SSIMG.JPG", {1, 2, 3});
  // Held by a process that still runs (here: this test holds its lock).
  const auto living = base / (prefix + "living");
  std::filesystem::create_directory(living);
  std::filesystem::permissions(living, std::filesystem::perms::owner_all);
  const int livingLock = ::open(living.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(livingLock, LOCK_EX), 0);
  // Not a fallback folder of this user.
  const auto unrelated = base / "glimmer-other";
  std::filesystem::create_directory(unrelated);

  const std::string folder = privateTempFolder({base.path().string(), std::nullopt, ::getuid()});

  EXPECT_EQ(folder.rfind((base / prefix).string(), 0), 0u) << folder;
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(living));
  EXPECT_TRUE(std::filesystem::exists(unrelated));
  EXPECT_TRUE(std::filesystem::exists(base / "elsewhere"));
  // The process keeps its own fallback folder for every later call.
  EXPECT_EQ(privateTempFolder({base.path().string(), std::nullopt, ::getuid()}), folder);
  removeAbandonedFallbackFolders(base.path().string(), ::getuid());
  EXPECT_TRUE(std::filesystem::exists(folder));
  ::close(livingLock);
}

}  // namespace
}  // namespace glimmer::test

#endif
