// Each running saver's private folder inside the per-user one: its own, locked while it runs,
// removed at the next start once its saver no longer runs, whatever ended it.
#include "core/package/run_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/text/utf8_path.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

std::filesystem::path folderOf(const RunFolder& run) {
  return pathFromUtf8(run.path()).parent_path();
}

TEST(RunFolder, EachRunHasAFolderOfItsOwnThatGoesWithIt) {
  ScratchDir parent;
  std::filesystem::path first;
  {
    const RunFolder one(parent.path());
    const RunFolder two(parent.path());
    first = folderOf(one);
    EXPECT_NE(one.path(), two.path());
    EXPECT_EQ(first.parent_path(), parent.path());
    EXPECT_TRUE(first.filename().string().starts_with(RunFolderPrefix));
    // The fixed names of the package stay, one copy per run.
    writeFileBytes(first / "SSIMG.swf", {1});
    writeFileBytes(folderOf(two) / "SSIMG.swf", {2});
    EXPECT_EQ(readFileBytes(first / "SSIMG.swf"), std::vector<unsigned char>{1});
    EXPECT_TRUE(one.stillThere());
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::is_empty(parent.path()));
}

TEST(RunFolder, ALivingNeighbourKeepsItsFolderAndAnAbandonedOneIsRemoved) {
  ScratchDir parent;
  const RunFolder living(parent.path());
  writeFileBytes(folderOf(living) / "SSSND.ogg", {1, 2, 3});
  // Left by a saver that no longer runs: nobody holds it.
  const auto abandoned = makeUniquePrivateFolder(parent.path(), RunFolderPrefix);
  writeFileBytes(abandoned / "SSIMG.JPG.part-123456", {4, 5, 6});
  // Not a run folder: left alone.
  std::filesystem::create_directory(parent / "elsewhere");

  const RunFolder next(parent.path());

  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_EQ(readFileBytes(folderOf(living) / "SSSND.ogg"), (std::vector<unsigned char>{1, 2, 3}));
  EXPECT_TRUE(std::filesystem::exists(parent / "elsewhere"));
  EXPECT_TRUE(std::filesystem::exists(folderOf(next)));
}

#ifndef _WIN32
// On Windows the lock file inside keeps a held folder from being removed at all.
TEST(RunFolder, AFolderRemovedUnderTheRunIsNoticed) {
  ScratchDir parent;
  const RunFolder run(parent.path());
  std::filesystem::remove_all(folderOf(run));
  EXPECT_FALSE(run.stillThere());
}

// A saver killed outright runs no clean-up of its own; the lock alone tells it is gone.
TEST(RunFolder, TheFolderOfAKilledSaverIsRemovedAtTheNextStart) {
  ScratchDir parent;
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    const RunFolder run(parent.path());
    writeFileBytes(folderOf(run) / "SSIMG.swf", {7});
    const std::string& path = run.path();
    if (::write(pipeEnds[1], path.data(), path.size()) < 0) ::_exit(2);
    ::close(pipeEnds[1]);
    ::pause();
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string path(4096, '\0');
  const ssize_t got = ::read(pipeEnds[0], path.data(), path.size());
  ::close(pipeEnds[0]);
  ASSERT_GT(got, 0);
  path.resize(static_cast<std::size_t>(got));
  const auto killedFolder = pathFromUtf8(path).parent_path();

  // While the saver runs, a neighbour's start leaves its folder alone.
  { const RunFolder neighbour(parent.path()); }
  EXPECT_TRUE(std::filesystem::exists(killedFolder / "SSIMG.swf"));

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(std::filesystem::exists(killedFolder / "SSIMG.swf"));

  const RunFolder next(parent.path());
  EXPECT_FALSE(std::filesystem::exists(killedFolder));
}
#endif

}  // namespace
}  // namespace glimmer::test
