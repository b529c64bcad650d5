// Whole runs of the runtime as a process: what it does with saver files that are not regular
// files, and what it leaves behind in the temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/package/damaged_package.h"
#include "headless_harness.h"
#include "support/program_run.h"

namespace glimmer::test {
namespace {

// Builds the command line for one second of virtual time on a small screen. Role arguments go
// before the file option, and a caller may append further options to the result.
std::vector<std::string> headlessRun(const std::filesystem::path& saverFile,
                                     std::vector<std::string> roleArguments = {}) {
  std::vector<std::string> arguments = {GLIMMER_EXE, "--headless", "--until",
                                        "1",         "--size",     "64x48"};
  arguments.insert(arguments.end(), roleArguments.begin(), roleArguments.end());
  arguments.insert(arguments.end(), {"--file", saverFile.string()});
  return arguments;
}

// The file is made by a function and not stored as a path, because a pipe or folder needs the
// scratch folder of the running test, which does not exist when the table is built.
struct SpecialSaverFile {
  const char* name;
  std::function<std::filesystem::path(const ScratchDir&)> make;
};

// Each kind fails in its own way if treated as a regular file: opening a pipe that has no writer
// blocks, a folder cannot be read as a file, and /dev/zero never comes to an end, so reading it
// whole would not finish.
const SpecialSaverFile kSpecialFiles[] = {
    {"Pipe",
     [](const ScratchDir& dir) {
       const auto path = dir / "saver.scr";
       if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
       return path;
     }},
    {"Folder", [](const ScratchDir& dir) { return dir.path(); }},
    {"ZeroDevice", [](const ScratchDir&) { return std::filesystem::path("/dev/zero"); }},
};

// The folder is declared before the path because making the path uses it, and it stays in place
// until the test is over.
class NonRegularSaverFileRun : public ::testing::TestWithParam<SpecialSaverFile> {
 protected:
  ScratchDir dir_;
  std::filesystem::path saverFile_ = GetParam().make(dir_);
};

TEST_P(NonRegularSaverFileRun, TheSaverReportsADamagedPackageAndEnds) {
  const ProgramResult result = runProgram(headlessRun(saverFile_));
  // Comes first because the exit status means something only if the program ended by itself.
  ASSERT_FALSE(result.hungUp) << "the runtime blocked on " << saverFile_;
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.errorOutput.find(DamagedPackageMessage), std::string::npos)
      << result.errorOutput;
}

// The same files give a different result in the preview role: status 0, where the saver ends with
// 1 and a message.
TEST_P(NonRegularSaverFileRun, ThePreviewStaysBlackAndEnds) {
  const ProgramResult result = runProgram(headlessRun(saverFile_, {"/p", "1234"}));
  ASSERT_FALSE(result.hungUp) << "the preview blocked on " << saverFile_;
  EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularSaverFileRun, ::testing::ValuesIn(kSpecialFiles),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TemporaryFolderRun, AFallbackFolderDoesNotOutliveItsRun) {
  HeadlessHarness harness;
  harness.addPicture(Green);
  writeSaverPackage(harness.contents, harness.saverFile());
  // The usual private folder cannot be trusted: it is a link to somewhere else.
  ScratchDir runtimeDir;
  std::filesystem::create_directory(runtimeDir / "elsewhere");
  // The link carries the name of the private folder, made from the user's number, and sits in the
  // folder that XDG_RUNTIME_DIR names for the run. The runtime therefore finds a link where it
  // wants its own folder and has to use a fallback.
  std::filesystem::create_directory_symlink(runtimeDir / "elsewhere",
                                            runtimeDir / ("glimmer-" + std::to_string(::getuid())));
  const auto events = harness.dir() / "events.jsonl";
  // The second run starts from whatever the first one left, so it must manage as well as the
  // first, and fallback folders would pile up if they stayed.
  for (int run = 0; run < 2; ++run) {
    std::vector<std::string> arguments = headlessRun(harness.saverFile());
    arguments.insert(arguments.end(), {"--events", events.string()});
    const ProgramResult result =
        runProgram(arguments, {{"XDG_RUNTIME_DIR", runtimeDir.path().string()}});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    // The item was extracted into the temporary folder and shown.
    std::ifstream log(events);
    // Without this check a run that extracted nothing would also leave a tidy folder and pass.
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(log), {}).find("item_shown"),
              std::string::npos);
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(runtimeDir.path())) {
    left.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no particular order.
  std::sort(left.begin(), left.end());
  // Just the two entries made above may remain; a fallback folder left in place would be a third.
  // The next check shows that nothing was written through the link either.
  EXPECT_EQ(left, (std::vector<std::string>{"elsewhere", "glimmer-" + std::to_string(::getuid())}));
  EXPECT_TRUE(std::filesystem::is_empty(runtimeDir / "elsewhere"));
}

}  // namespace
}  // namespace glimmer::test
