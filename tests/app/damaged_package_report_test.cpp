#include "core/app/damaged_package_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/package/damaged_package.h"

namespace glimmer::test {
namespace {

TEST(DamagedPackageText, KeepsTheFixedTextAndAddsTheFileAndTheReasonBelowIt) {
  EXPECT_EQ(damagedPackageText("/home/user/Missing Saver.scr", "cannot open the file"),
            std::string(DamagedPackageMessage) +
                "\r\n\r\nFile: /home/user/Missing Saver.scr\r\nReason: cannot open the file");
}

struct CaptionCase {
  const char* name;
  std::string packageName;
  std::string caption;
};

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(PackageCaption, IsTheNameBoundedAndCleanedOrTheProgramsOwn) {
  const std::string cut = repeated("a", 63) + "\u2026";
  const std::vector<CaptionCase> cases = {
      {"plain", "Ocean Views", "Ocean Views"},
      {"non-ASCII kept", "Bäume im Föhn", "Bäume im Föhn"},
      {"empty", "", "Screen Saver"},
      {"blank", "  \u00A0 ", "Screen Saver"},
      {"only controls", "\r\n\t\x01", "Screen Saver"},
      {"controls removed", "Ocean\r\nViews\t\x1b[31m", "OceanViews[31m"},
      {"DEL and C1 removed",
       "A\x7f"
       "B\u0085C\u009b",
       "ABC"},
      {"surrounding blanks trimmed", "  Ocean  ", "Ocean"},
      {"exactly the bound", repeated("b", 64), repeated("b", 64)},
      {"one over the bound", repeated("a", 65), cut},
      {"thousands of bytes", repeated("a", 5000), cut},
      {"cut counts characters, not bytes", repeated("ä", 100), repeated("ä", 63) + "\u2026"},
      {"no blank before the ellipsis", repeated("a", 62) + "   tail", repeated("a", 62) + "\u2026"},
      {"not UTF-8", "Ocean\xff\xfe Views", "Screen Saver"},
      {"cut sequence", "Ocean \xc3", "Screen Saver"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(packageCaption(c.packageName, "Screen Saver"), c.caption) << c.name;
}

TEST(HostStartedRun, IsTheRootWindowAndThePreviewNeverTheUsersOwnRoles) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"-root"}, true},
      {{"--window-id", "0x400007"}, true},
      {{"/p", "1234"}, true},
      {{"/s"}, false},
      {{"/c"}, false},
      {{"--windowed", "640x480"}, false},
      {{}, false},
  };
  for (const auto& [arguments, hosted] : cases)
    EXPECT_EQ(hostStartedRun(DecideRunMode("/usr/bin/glimmer", arguments)), hosted)
        << (arguments.empty() ? "" : arguments[0]);
  EXPECT_TRUE(hostStartedRun(DecideRunMode("/usr/bin/glimmer", std::vector<std::string>{"-root"},
                                           std::string_view("0x1200005"))));
}

}  // namespace
}  // namespace glimmer::test
