// Every failing invocation of glimmer-pack ends in one clear line naming the file at fault, with
// exit status 1, or 2 for usage errors and damaged packages.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>

#include "core/package/damaged_package.h"
#include "package/package_fixture.h"
#include "support/program_run.h"

namespace glimmer::test {
namespace {

// The scratch folder of one case: a good saver, a damaged one, a pipe and a few manifests.
class ToolScene {
 public:
  ToolScene() {
    PackageContents contents;
    contents.executable = fakeProgram();
    contents.strings.SaverName = "Scene";
    contents.items.push_back({TItemRecord{}, bytesOf("picture bytes"), true});
    writeSaverPackage(contents, dir_ / "good.scr");
    writeFileBytes(dir_ / "damaged.scr", Bytes(100, 7));
    // A record whose data lies far past the end of the file.
    TItemRecord stray;
    stray.DataOffset = 1 << 30;
    stray.DataSize = 10;
    contents.items = {{stray, std::nullopt, false}};
    writeSaverPackage(contents, dir_ / "stray.scr");
#ifndef _WIN32
    ::mkfifo((dir_ / "pipe").c_str(), 0600);
#endif
    writeFileBytes(dir_ / "plain-file", bytesOf("not a folder"));
    std::filesystem::create_directory(dir_ / "folder");
    std::ofstream(dir_ / "dot.json") << R"({"Items": [{"File": "."}]})";
    std::ofstream(dir_ / "pipe.json") << R"({"Blocks": {"Preview": "pipe"}})";
    writeFileBytes(dir_ / "photo.png", bytesOf("\x89PNG\r\n\x1A\n picture"));
    std::ofstream(dir_ / "one-item.json")
        << R"({"Items": [{"File": "photo.png", "Extension": ".png"}]})";
  }
  std::string operator/(const std::string& name) const {
    return (dir_ / name).string();
  }

 private:
  ScratchDir dir_;
};

struct FailingCall {
  const char* name;
  std::function<std::vector<std::string>(const ToolScene&)> arguments;
  int exitStatus;
  std::function<std::string(const ToolScene&)> namedFile;  // must appear in the last line
};

const FailingCall kFailingCalls[] = {
    {"ExtractIntoFolderThatCannotBeMade",
     [](const ToolScene& s) {
       return std::vector<std::string>{"extract", s / "good.scr", s / "plain-file/out"};
     },
     1, [](const ToolScene& s) { return s / "plain-file/out"; }},
    {"ExtractOntoAFile",
     [](const ToolScene& s) {
       return std::vector<std::string>{"extract", s / "good.scr", s / "plain-file"};
     },
     1, [](const ToolScene& s) { return s / "plain-file"; }},
    {"ManifestFileIsAFolder",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "dot.json", "-o", s / "out.scr"};
     },
     1, [](const ToolScene& s) { return s / "dot.json"; }},
    {"ManifestFileIsAPipe",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "pipe.json", "-o", s / "out.scr"};
     },
     1, [](const ToolScene& s) { return s / "pipe"; }},
    {"MissingManifest",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "absent.json", "-o", s / "out.scr"};
     },
     1, [](const ToolScene& s) { return s / "absent.json"; }},
    {"ManifestIsAPipe",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "pipe", "-o", s / "out.scr"};
     },
     1, [](const ToolScene& s) { return s / "pipe"; }},
    {"RuntimeIsAFolder",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build",       s / "one-item.json", "-o",
                                       s / "out.scr", "--runtime",         s / "folder"};
     },
     1, [](const ToolScene& s) { return s / "folder"; }},
    {"OutputInAMissingFolder",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "one-item.json", "-o", s / "nowhere/out.scr"};
     },
     1, [](const ToolScene& s) { return s / "nowhere/out.scr"; }},
    {"OutputIsAFolder",
     [](const ToolScene& s) {
       return std::vector<std::string>{"build", s / "one-item.json", "-o", s / "folder"};
     },
     1, [](const ToolScene& s) { return s / "folder"; }},
    {"InspectAPipe",
     [](const ToolScene& s) {
       return std::vector<std::string>{"inspect", s / "pipe"};
     },
     2, [](const ToolScene& s) { return s / "pipe"; }},
    {"InspectAFolder",
     [](const ToolScene& s) {
       return std::vector<std::string>{"inspect", s / "folder"};
     },
     2, [](const ToolScene& s) { return s / "folder"; }},
    {"InspectADevice",
     [](const ToolScene&) {
       return std::vector<std::string>{"inspect", "/dev/zero"};
     },
     2, [](const ToolScene&) { return std::string("/dev/zero"); }},
    {"ExtractAPipe",
     [](const ToolScene& s) {
       return std::vector<std::string>{"extract", s / "pipe", s / "out"};
     },
     2, [](const ToolScene& s) { return s / "pipe"; }},
    {"ExtractADamagedPackage",
     [](const ToolScene& s) {
       return std::vector<std::string>{"extract", s / "damaged.scr", s / "out"};
     },
     2, [](const ToolScene& s) { return s / "damaged.scr"; }},
    {"ExtractARecordOutsideTheFile",
     [](const ToolScene& s) {
       return std::vector<std::string>{"extract", s / "stray.scr", s / "out"};
     },
     2, [](const ToolScene& s) { return s / "stray.scr"; }},
};

class PackToolErrorTest : public ::testing::TestWithParam<FailingCall> {};

#ifdef _WIN32
// Windows has no FIFO in the file system and no /dev files; its pipes and devices are refused by
// the readers' own tests.
bool needsPosixFiles(const std::string& name) {
  return name.find("Pipe") != std::string::npos || name.find("Device") != std::string::npos;
}
#endif

TEST_P(PackToolErrorTest, EndsInOneLineNamingTheFile) {
#ifdef _WIN32
  if (needsPosixFiles(GetParam().name)) GTEST_SKIP() << "needs a FIFO or a /dev file";
#endif
  const ToolScene scene;
  std::vector<std::string> arguments = GetParam().arguments(scene);
  arguments.insert(arguments.begin(), GLIMMER_PACK_EXE);
  const ProgramResult result = runProgram(arguments);
  ASSERT_FALSE(result.hungUp);
  EXPECT_EQ(result.exitStatus, GetParam().exitStatus) << result.errorOutput;
  const auto lines = result.errorLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(GetParam().namedFile(scene)), std::string::npos)
      << result.errorOutput;
  EXPECT_EQ(lines.back().find(".part-"), std::string::npos) << result.errorOutput;
  if (result.exitStatus == 2) {
    // A damaged package shows the runtime's own message first.
    EXPECT_EQ(result.errorOutput.rfind(DamagedPackageMessage, 0), 0u) << result.errorOutput;
  } else {
    EXPECT_EQ(lines.size(), 1u) << result.errorOutput;
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, PackToolErrorTest, ::testing::ValuesIn(kFailingCalls),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PackToolUsage, UsageErrorsExitWithTwoInOneLine) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"unpack", "x"},
                                                    {"extract", "only-a-file"},
                                                    {"build", "m.json"},
                                                    {"inspect", "a", "b"}}) {
    std::vector<std::string> call = arguments;
    call.insert(call.begin(), GLIMMER_PACK_EXE);
    const ProgramResult result = runProgram(call);
    EXPECT_EQ(result.exitStatus, 2) << call.size() << ": " << result.errorOutput;
    EXPECT_EQ(result.errorLines().size(), 1u) << result.errorOutput;
  }
}

// Help names the program as a user types it, whatever path started it.
TEST(PackToolUsage, HelpNamesTheProgramNotItsPath) {
  const ProgramResult result = runProgram({GLIMMER_PACK_EXE, "--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.output.find("Usage: glimmer-pack [OPTIONS]"), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find(GLIMMER_PACK_EXE), std::string::npos) << result.output;
}

#ifdef GLIMMER_DEMO_MEDIA_EXE
// An option is never taken for the folder to write the media into.
TEST(DemoMediaUsage, HelpAndOptionsPrintUsage) {
  for (const auto& [argument, status] :
       {std::pair<std::string, int>{"--help", 0}, {"-h", 0}, {"--folder", 2}}) {
    const ProgramResult result = runProgram({GLIMMER_DEMO_MEDIA_EXE, argument});
    EXPECT_EQ(result.exitStatus, status) << argument;
    EXPECT_NE((result.output + result.errorOutput).find("Usage: glimmer-demo-media FOLDER"),
              std::string::npos)
        << argument;
    EXPECT_FALSE(std::filesystem::exists(argument)) << argument;
  }
}
#endif

}  // namespace
}  // namespace glimmer::test
