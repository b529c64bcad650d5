// Running a program and waiting for it, through the system's own process start, with the length
// limits of its command line and working folder.
#include "core/app/run_and_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace glimmer::test {
namespace {

struct ShownMessage {
  std::string caption;
  std::string text;
};

class RecordedMessages : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) override {
    shown.push_back({std::string(caption), std::string(text)});
  }
  std::vector<ShownMessage> shown;
};

// Runs in a folder of its own and goes back where it was.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A program that ends with a known status whatever its extra arguments: on Windows the echo
// child without the file it reports to (status 2), elsewhere the shell's "exit 2" (the shell is
// named as the program, so the arguments reach it as they are).
RunRequest exitingWithTwo() {
#ifdef _WIN32
  return {std::filesystem::absolute(GLIMMER_ECHO_ARGUMENTS_EXE).make_preferred(), {}};
#else
  return {"/bin/sh", {"-c", "exit 2", "sh"}};
#endif
}

TEST(RunAndWait, GivesTheProgramsExitStatus) {
  RecordedMessages messages;
  EXPECT_EQ(RunAndWait(exitingWithTwo(), messages, "Saver"), 2);
  EXPECT_TRUE(messages.shown.empty());
#ifndef _WIN32
  // In the current folder, with its status as it ended.
  ScratchDir dir;
  writeFileBytes(dir / "marker", {});
  CurrentFolder inside(dir.path());
  EXPECT_EQ(RunAndWait({"/bin/sh", {"-c", "test -f marker && exit 7"}, WindowShow::Hidden},
                       messages, "Saver"),
            7);
#endif
}

TEST(RunAndWait, AProgramThatCannotStartShowsTheSystemsReason) {
  ScratchDir dir;
  RecordedMessages messages;
  EXPECT_EQ(RunAndWait({dir / "missing-program", {}}, messages, "My Saver"), -1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "My Saver");
  EXPECT_FALSE(messages.shown[0].text.empty());
}

struct LengthCase {
  const char* name;
  const char* padding;  // one character, repeated
  int overLimit;        // characters past the limit: 0 runs, 1 is refused
};

// The command line is counted in characters: at the limit it runs, one past it is refused
// before anything starts.
TEST(RunAndWait, CommandLineUpToTheLimitRuns) {
  const LengthCase cases[] = {{"AtTheLimit", "x", 0},
                              {"OnePast", "x", 1},
                              {"AtTheLimitInTwoByteCharacters", "\xC3\xA9", 0},
                              {"OnePastInTwoByteCharacters", "\xC3\xA9", 1}};
  for (const LengthCase& lengthCase : cases) {
    SCOPED_TRACE(lengthCase.name);
    RunRequest request = exitingWithTwo();
    const std::size_t base = commandLineLength(request) + 1;  // with the padding's space
    ASSERT_LT(base, RunTextLimit) << "the test program's path is too long for this test";
    std::string padding;
    for (std::size_t i = base; i < RunTextLimit + lengthCase.overLimit; ++i)
      padding += lengthCase.padding;
    request.arguments.push_back(padding);
    EXPECT_EQ(commandLineLength(request), RunTextLimit + lengthCase.overLimit);
    RecordedMessages messages;
    EXPECT_EQ(RunAndWait(request, messages, "Saver"), lengthCase.overLimit == 0 ? 2 : -1);
    EXPECT_EQ(messages.shown.size(), lengthCase.overLimit == 0 ? 0u : 1u);
  }
}

// A working folder longer than the limit is refused rather than cut.
TEST(RunAndWait, WorkingFolderPastTheLimitIsRefused) {
  ScratchDir dir;
  std::filesystem::path folder = dir.path();
  while (folder.u8string().size() < RunTextLimit + 1) {
    const std::size_t missing = RunTextLimit + 1 - folder.u8string().size();
    folder /= std::string(std::min<std::size_t>(missing > 1 ? missing - 1 : 1, 60), 'f');
  }
  std::filesystem::create_directories(folder);
  RecordedMessages messages;
  {
    CurrentFolder inside(folder);
    EXPECT_EQ(RunAndWait(exitingWithTwo(), messages, "Saver"), -1);
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(messages.shown[0].text.empty());
}

}  // namespace
}  // namespace glimmer::test
