#include "core/app/run_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace glimmer {
namespace {

struct RoleCase {
  const char* name;
  // An .exe extension here decides for a presentation before any option is read; with a plain
  // program name the file given by --file decides instead.
  std::string program;
  std::vector<std::string> arguments;
  // Unset and empty are separate cases, although both lead to a full screen run without a target
  // window.
  std::optional<std::string> xscreensaverWindow;
  RunRole role;
  // The letter in upper case, kept even when it is unknown, as with /x. It is '\0' when there is
  // no usable letter, when the program is a presentation, and when -root or -window-id decides the
  // role.
  char hostLetter;
  std::optional<std::uint64_t> targetWindow;
};

class RoleDecision : public testing::TestWithParam<RoleCase> {};

TEST_P(RoleDecision, DecidesRoleLetterAndWindow) {
  const RoleCase& c = GetParam();
  // The view points into the case's own string, which outlives the call. It stays empty when the
  // case has no value, so that an unset variable is not passed as "".
  std::optional<std::string_view> variable;
  if (c.xscreensaverWindow) variable = *c.xscreensaverWindow;
  RunMode mode = DecideRunMode(c.program, c.arguments, variable);
  EXPECT_EQ(mode.role, c.role);
  EXPECT_EQ(mode.hostLetter, c.hostLetter);
  EXPECT_EQ(mode.targetWindow, c.targetWindow);
}

const RoleCase roleCases[] = {
    {"SlashUpperS", "/opt/x/saver.scr", {"/S"}, {}, RunRole::FullScreen, 'S', {}},
    {"DashLowerS", "saver.scr", {"-s"}, {}, RunRole::FullScreen, 'S', {}},
    {"SWithColonNumber", "saver.scr", {"/s:123"}, {}, RunRole::FullScreen, 'S', {}},
    {"PreviewSeparateHandle", "saver.scr", {"/p", "1234"}, {}, RunRole::Preview, 'P', 1234},
    {"PreviewColonHandleUnparented", "saver.scr", {"/p:1234"}, {}, RunRole::Preview, 'P', {}},
    {"PreviewHandleNotANumber", "saver.scr", {"/p", "12a"}, {}, RunRole::Preview, 'P', {}},
    {"PreviewHandleNegative", "saver.scr", {"/p", "-5"}, {}, RunRole::Preview, 'P', {}},
    {"PreviewHandleTooLarge",
     "saver.scr",
     {"/p", "99999999999999999999999"},
     {},
     RunRole::Preview,
     'P',
     {}},
    {"NoArgument", "saver.scr", {}, {}, RunRole::Configuration, '\0', {}},
    {"ConfigureC", "saver.scr", {"/c"}, {}, RunRole::Configuration, 'C', {}},
    {"ConfigureCWithOwner", "saver.scr", {"/c:4711"}, {}, RunRole::Configuration, 'C', 4711},
    {"ConfigureCWithOwnerArgument",
     "saver.scr",
     {"/C", "815"},
     {},
     RunRole::Configuration,
     'C',
     815},
    {"ConfigureCOwnerNotANumber", "saver.scr", {"/c:12a"}, {}, RunRole::Configuration, 'C', {}},
    {"ConfigureCEmptyOwner", "saver.scr", {"/c:"}, {}, RunRole::Configuration, 'C', {}},
    {"LetterWithoutLeadingCharacter", "saver.scr", {"S"}, {}, RunRole::Configuration, '\0', {}},
    {"UnknownLetter", "saver.scr", {"/x"}, {}, RunRole::Configuration, 'X', {}},
    {"PasswordWithHandle", "saver.scr", {"/a", "77"}, {}, RunRole::PasswordChange, 'A', 77},
    {"PasswordHandleNotANumber", "saver.scr", {"/a", "x"}, {}, RunRole::PasswordChange, 'A', 0},
    {"PasswordWithoutHandle", "saver.scr", {"/a"}, {}, RunRole::PasswordChange, 'A', 0},
    {"OnlyFirstArgumentCounts", "saver.scr", {"/c", "/s"}, {}, RunRole::Configuration, 'C', {}},
    {"ExeIgnoresFullScreen", "show.exe", {"/s"}, {}, RunRole::Presentation, '\0', {}},
    {"ExeIgnoresPreview", "show.EXE", {"/p", "1234"}, {}, RunRole::Presentation, '\0', {}},
    {"ExeIgnoresConfiguration", "C:\\shows\\show.Exe", {"/c"}, {}, RunRole::Presentation, '\0', {}},
    {"ExeIgnoresEvenBadOptions",
     "show.exe",
     {"--bogus", "-window-id"},
     {},
     RunRole::Presentation,
     '\0',
     {}},
    {"ExeNamedFileIsPresentation",
     "glimmer",
     {"--file", "show.exe", "/s"},
     {},
     RunRole::Presentation,
     '\0',
     {}},
    {"ExeOnlyInFolderNameIsNot", "/tmp/a.exe/saver", {"/s"}, {}, RunRole::FullScreen, 'S', {}},
    {"ScrNamedFileUsesLetter",
     "glimmer",
     {"--file", "x.scr", "/p", "9"},
     {},
     RunRole::Preview,
     'P',
     9},
    {"PreviewHexId", "glimmer", {"/p", "0x1e00004"}, {}, RunRole::Preview, 'P', 0x1e00004},
    {"PreviewUpperHexId", "glimmer", {"/P", "0X1E00004"}, {}, RunRole::Preview, 'P', 0x1e00004},
    {"PreviewDecimalId", "glimmer", {"/p", "31457284"}, {}, RunRole::Preview, 'P', 31457284},
    {"PreviewBareHexPrefix", "glimmer", {"/p", "0x"}, {}, RunRole::Preview, 'P', {}},
    {"PreviewHexWithJunk", "glimmer", {"/p", "0x1e0g"}, {}, RunRole::Preview, 'P', {}},
    {"RootIsFullScreen", "glimmer", {"-root"}, {}, RunRole::FullScreen, '\0', {}},
    {"RootUsesXScreenSaverWindow",
     "glimmer",
     {"-root"},
     "0x2a00007",
     RunRole::FullScreen,
     '\0',
     0x2a00007},
    {"XScreenSaverWindowIgnoredWithoutRoot",
     "glimmer",
     {"/s"},
     "0x2a00007",
     RunRole::FullScreen,
     'S',
     {}},
    {"EmptyXScreenSaverWindowIsRoot", "glimmer", {"-root"}, "", RunRole::FullScreen, '\0', {}},
    {"WindowIdHex", "glimmer", {"-window-id", "0x1e00004"}, {}, RunRole::Preview, '\0', 0x1e00004},
    {"WindowIdDecimal",
     "glimmer",
     {"-window-id", "31457284"},
     {},
     RunRole::Preview,
     '\0',
     31457284},
    {"WindowIdWinsOverLetter", "glimmer", {"/c", "-window-id", "5"}, {}, RunRole::Preview, '\0', 5},
    // xscreensaver 6 writes its options with two dashes; other hosts join the value with "=".
    {"RootTwoDashes", "glimmer", {"--root"}, {}, RunRole::FullScreen, '\0', {}},
    {"RootTwoDashesUsesXScreenSaverWindow",
     "glimmer",
     {"--root"},
     "0x2a00007",
     RunRole::FullScreen,
     '\0',
     0x2a00007},
    {"WindowIdTwoDashes",
     "glimmer",
     {"--window-id", "0x1e00004"},
     {},
     RunRole::Preview,
     '\0',
     0x1e00004},
    {"WindowIdTwoDashesJoined",
     "glimmer",
     {"--window-id=0x1e00004"},
     {},
     RunRole::Preview,
     '\0',
     0x1e00004},
    {"WindowIdOneDashJoined", "glimmer", {"-window-id=77"}, {}, RunRole::Preview, '\0', 77},
    {"WindowIdTwoDashesWithFile",
     "glimmer",
     {"--file", "x.scr", "--window-id", "12"},
     {},
     RunRole::Preview,
     '\0',
     12},
    {"WindowedRunsSaverRole",
     "glimmer",
     {"--windowed", "800x600"},
     {},
     RunRole::FullScreen,
     '\0',
     {}},
    {"WindowedOverridesConfiguration",
     "glimmer",
     {"/c", "--windowed=640X480"},
     {},
     RunRole::FullScreen,
     'C',
     {}},
    {"WindowedDropsPreviewParent",
     "glimmer",
     {"/p", "12", "--windowed", "64x48"},
     {},
     RunRole::FullScreen,
     'P',
     {}},
};

// The case names end up in the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Arguments, RoleDecision, testing::ValuesIn(roleCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The runtime without a package of its own (glimmer.exe on Windows) reads its options whatever
// its name; a copy with a package appended and named .exe presents whatever it is given.
struct OwnPackageCase {
  const char* name;
  std::string program;
  OwnPackage ownPackage;
  std::vector<std::string> arguments;
  RunRole role;
  std::optional<std::string> saverFile;
  std::optional<std::uint64_t> targetWindow;
};

class OwnPackageDecision : public testing::TestWithParam<OwnPackageCase> {};

TEST_P(OwnPackageDecision, OnlyACopyWithAPackagePresentsByItsName) {
  const OwnPackageCase& c = GetParam();
  RunMode mode = DecideRunMode(c.program, c.arguments, std::nullopt, c.ownPackage);
  EXPECT_EQ(mode.role, c.role);
  EXPECT_EQ(mode.saverFile, c.saverFile);
  EXPECT_EQ(mode.targetWindow, c.targetWindow);
}

const OwnPackageCase ownPackageCases[] = {
    {"BareRuntimePlaysNamedFile",
     "C:\\Glimmer\\glimmer.exe",
     OwnPackage::None,
     {"--file", "C:\\savers\\demo.scr", "/s"},
     RunRole::FullScreen,
     "C:\\savers\\demo.scr",
     {}},
    {"BareRuntimePreviews",
     "GLIMMER.EXE",
     OwnPackage::None,
     {"/p", "42"},
     RunRole::Preview,
     {},
     42},
    {"BareRuntimeWithoutArgumentsConfigures",
     "glimmer.exe",
     OwnPackage::None,
     {},
     RunRole::Configuration,
     {},
     {}},
    {"BareRuntimeNamingAnExePresents",
     "glimmer.exe",
     OwnPackage::None,
     {"--file", "show.exe"},
     RunRole::Presentation,
     "show.exe",
     {}},
    {"CopyWithPackageKeepsThePresentationRule",
     "show.exe",
     OwnPackage::Appended,
     {"--file", "demo.scr", "/s"},
     RunRole::Presentation,
     {},
     {}},
    {"BareScrStillFollowsItsLetter",
     "x.scr",
     OwnPackage::None,
     {"/s"},
     RunRole::FullScreen,
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Programs, OwnPackageDecision, testing::ValuesIn(ownPackageCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RunModeOptions, BareRuntimeRejectsUnknownOptions) {
  EXPECT_THROW(DecideRunMode("glimmer.exe", std::vector<std::string>{"--bogus"}, std::nullopt,
                             OwnPackage::None),
               InvalidCommandLine);
}

struct InformationCase {
  const char* name;
  std::string program;
  OwnPackage ownPackage;
  std::vector<std::string> arguments;
  InformationRequest request;
};

class InformationDecision : public testing::TestWithParam<InformationCase> {};

TEST_P(InformationDecision, AnswersOnlyWhereArgumentsCount) {
  const InformationCase& c = GetParam();
  EXPECT_EQ(informationRequest(c.program, c.arguments, c.ownPackage), c.request);
}

const InformationCase informationCases[] = {
    {"BareExeHelp", "glimmer.exe", OwnPackage::None, {"--help"}, InformationRequest::Help},
    {"BareExeShortHelp", "glimmer.exe", OwnPackage::None, {"-h"}, InformationRequest::Help},
    {"BareExeVersion", "glimmer.exe", OwnPackage::None, {"--version"}, InformationRequest::Version},
    {"HelpWinsOverVersion",
     "glimmer",
     OwnPackage::None,
     {"--version", "--help"},
     InformationRequest::Help},
    {"PresentationCopyNeverAsks",
     "show.exe",
     OwnPackage::Appended,
     {"--help"},
     InformationRequest::None},
    {"SaverCopyAnswers",
     "demo.scr",
     OwnPackage::Appended,
     {"--version"},
     InformationRequest::Version},
    {"HeadlessAnswersItsOwnHelp",
     "glimmer",
     OwnPackage::None,
     {"--headless", "--help"},
     InformationRequest::None},
    {"NothingAsked", "glimmer.exe", OwnPackage::None, {"/s"}, InformationRequest::None},
};

INSTANTIATE_TEST_SUITE_P(Programs, InformationDecision, testing::ValuesIn(informationCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RunModeOptions, KeepsFileAndWindowedSize) {
  // Covers a value in the next argument and one joined with "=", where everything after the sign
  // is kept, the space included. The letter is still found behind the options.
  std::vector<std::string> arguments{"--windowed", "1024x768", "--file=/srv/a b.scr", "/s"};
  RunMode mode = DecideRunMode("glimmer", arguments);
  EXPECT_EQ(mode.saverFile, "/srv/a b.scr");
  EXPECT_EQ(mode.windowed, (WindowedSize{1024, 768}));
  EXPECT_FALSE(mode.rootWindow);

  for (const char* spelling : {"-root", "--root"}) {
    RunMode root = DecideRunMode("glimmer", std::vector<std::string>{spelling});
    EXPECT_TRUE(root.rootWindow) << spelling;
  }
}

TEST(RunModeOptions, PresentationByNamedFileKeepsWindowedSize) {
  // With the presentation named by --file the other options are still read, unlike with an .exe
  // program name. The size is kept, but the role stays Presentation instead of becoming
  // FullScreen.
  std::vector<std::string> arguments{"--file", "show.exe", "--windowed", "320x200"};
  RunMode mode = DecideRunMode("glimmer", arguments);
  EXPECT_EQ(mode.role, RunRole::Presentation);
  EXPECT_EQ(mode.windowed, (WindowedSize{320, 200}));
  EXPECT_TRUE(mode.PresentationMode());
  EXPECT_TRUE(mode.SaverActive());
}

TEST(RunModeOptions, FlagsFollowRole) {
  struct FlagCase {
    RunRole role;
    bool saverActive, previewMode, presentationMode;
  };
  for (const auto& c : std::vector<FlagCase>{{RunRole::Configuration, false, false, false},
                                             {RunRole::FullScreen, true, false, false},
                                             {RunRole::Preview, true, true, false},
                                             {RunRole::PasswordChange, false, false, false},
                                             {RunRole::Presentation, true, false, true}}) {
    // Only the role is set, which shows that the three flags depend on nothing else. A preview
    // counts as an active saver too.
    RunMode mode;
    mode.role = c.role;
    EXPECT_EQ(mode.SaverActive(), c.saverActive);
    EXPECT_EQ(mode.PreviewMode(), c.previewMode);
    EXPECT_EQ(mode.PresentationMode(), c.presentationMode);
  }
}

TEST(RunModeOptions, RejectsMalformedOptions) {
  // Sizes must be two plain positive numbers in range, so 0, signs, a third part and values too
  // long for an integer are refused. A window id must fit in 32 bits, and 0x123456789 needs 33.
  // Names must match whole, hence --filex and --rootx. One and two dashes name the same option, so
  // --window-id=5 followed by -window-id 6 is a repeat, and -root contradicts --windowed.
  const std::vector<std::vector<std::string>> malformed{
      {"--file"},
      {"--file="},
      {"--windowed"},
      {"--windowed", "800"},
      {"--windowed", "0x600"},
      {"--windowed", "800x-1"},
      {"--windowed", "800x600x2"},
      {"--windowed", "99999x600"},
      {"--windowed", "99999999999999999999x1"},
      {"--windowed", "+800x600"},
      {"-window-id"},
      {"-window-id", "zz"},
      {"-window-id", "0x"},
      {"-window-id", "0x123456789"},
      {"-window-id", "-4"},
      {"-root", "--windowed", "10x10"},
      {"--file", "a.scr", "--file", "b.scr"},
      {"--fullscreen"},
      {"--filex", "a.scr"},
      {"--window-id"},
      {"--window-id="},
      {"--window-id", "zz"},
      {"-window-id=0x"},
      {"--window-id=5", "-window-id", "6"},
      {"--root", "--windowed", "10x10"},
      {"--rootx"},
      {"--window-idx", "5"},
  };
  for (const auto& arguments : malformed) {
    EXPECT_THROW(DecideRunMode("glimmer", arguments), InvalidCommandLine)
        << testing::PrintToString(arguments);
  }
  // Once -root asks for the variable, a value that is not a number is an error and does not fall
  // back to the root window.
  EXPECT_THROW(DecideRunMode("glimmer", std::vector<std::string>{"-root"}, "nonsense"),
               InvalidCommandLine);
}

TEST(RunModeOptions, PresentationExtensionIsExactlyExe) {
  // The match ignores case and looks at the end of the whole text, so a folder's extension or a
  // trailing slash does not count. A bare ".exe" does count, though std::filesystem would see a
  // file name without an extension there.
  EXPECT_TRUE(hasPresentationExtension("a.exe"));
  EXPECT_TRUE(hasPresentationExtension("dir.scr/A.eXe"));
  EXPECT_TRUE(hasPresentationExtension(".exe"));
  EXPECT_FALSE(hasPresentationExtension("a.exe.scr"));
  EXPECT_FALSE(hasPresentationExtension("a.exec"));
  EXPECT_FALSE(hasPresentationExtension("exe"));
  EXPECT_FALSE(hasPresentationExtension("a.exe/"));
  EXPECT_FALSE(hasPresentationExtension(""));
}

}  // namespace
}  // namespace glimmer
