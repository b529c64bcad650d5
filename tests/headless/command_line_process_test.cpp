// The runtime's command line as a process sees it: the usage and the version on standard output,
// malformed options and unusable files on standard error, each naming what is wrong.
#include <gtest/gtest.h>

#include "core/package/damaged_package.h"
#include "support/program_run.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

struct InformationCall {
  const char* name;
  std::vector<std::string> arguments;
  std::string expectedStart;
};

const InformationCall kInformationCalls[] = {
    {"Help", {"--help"}, "Usage: glimmer "},
    {"ShortHelp", {"-h"}, "Usage: glimmer "},
    {"HelpAfterARole", {"/s", "--help"}, "Usage: glimmer "},
    {"Version", {"--version"}, std::string("glimmer ") + GLIMMER_VERSION + "\n"},
    {"HeadlessVersion",
     {"--headless", "--version"},
     std::string("glimmer ") + GLIMMER_VERSION + "\n"},
    {"HeadlessHelp", {"--headless", "--help"}, "Runs a saver without a display"},
};

class RuntimeInformation : public ::testing::TestWithParam<InformationCall> {};

TEST_P(RuntimeInformation, PrintsToStandardOutputAndSucceeds) {
  std::vector<std::string> arguments = {GLIMMER_EXE};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const ProgramResult result = runProgram(arguments);
  EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_TRUE(result.output.starts_with(GetParam().expectedStart)) << result.output;
  EXPECT_EQ(result.errorOutput, "");
}

INSTANTIATE_TEST_SUITE_P(Calls, RuntimeInformation, ::testing::ValuesIn(kInformationCalls),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RuntimeCommandLine, AnUnknownOptionIsNamedAndTheUsageFollowsOnStandardError) {
  const ProgramResult result = runProgram({GLIMMER_EXE, "--frobnicate"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.output, "");
  ASSERT_FALSE(result.errorLines().empty());
  EXPECT_NE(result.errorLines().front().find("--frobnicate"), std::string::npos);
  EXPECT_NE(result.errorOutput.find("Usage: glimmer "), std::string::npos) << result.errorOutput;
}

TEST(RuntimeCommandLine, AMistypedSaverFileIsNamedBesideTheDamagedPackageMessage) {
  ScratchDir dir;
  const auto missing = (dir / "typo.scr").string();
  const ProgramResult result = runProgram(
      {GLIMMER_EXE, "--headless", "--until", "1", "--size", "64x48", "/s", "--file", missing});
  EXPECT_EQ(result.exitStatus, 1);
  // The message box keeps its own text; the file and the cause are told on standard error.
  EXPECT_NE(result.errorOutput.find(DamagedPackageMessage), std::string::npos);
  EXPECT_NE(result.errorOutput.find(missing + ": cannot open it"), std::string::npos)
      << result.errorOutput;
}

}  // namespace
}  // namespace glimmer::test
