// The desktop programs the saver hands work to, replaced by doubles found first on PATH.
#include <gtest/gtest.h>

#include "qt/linux_desktop_wallpaper.h"
#include "qt/linux_shell.h"
#include "qt/qt_test_support.h"

namespace glimmer::test {
namespace {

TEST(LinuxShellTest, OpenUrlHandsTheLinkToXdgOpenAsOneArgument) {
  ScratchDir dir;
  ProgramDouble opener(dir, "xdg-open");
  LinuxShell shell;
  shell.openUrl("https://example.org/a b?x=1;touch /tmp/pwned");
  ASSERT_TRUE(opener.waitForLog());
  EXPECT_EQ(opener.log(), "https://example.org/a b?x=1;touch /tmp/pwned\n");
}

TEST(LinuxShellTest, LinksInThePackagesCodePageReachTheOpenerAsUtf8) {
  ScratchDir dir;
  ProgramDouble opener(dir, "xdg-open");
  LinuxShell shell;
  shell.openUrl("https://example.org/caf\xE9");
  ASSERT_TRUE(opener.waitForLog());
  EXPECT_EQ(opener.log(), "https://example.org/caf\xC3\xA9\n");
}

TEST(LinuxShellTest, StartProgramPassesItsArgumentsAsTheyAre) {
  ScratchDir dir;
  ProgramDouble program(dir, "runtime");
  LinuxShell shell;
  shell.startProgram(dir / "bin" / "runtime", {"--file", "/saver dir/My Saver.scr", "$(id)"});
  ASSERT_TRUE(program.waitForLog());
  EXPECT_EQ(program.log(), "--file\n/saver dir/My Saver.scr\n$(id)\n");
}

class LinuxWallpaperTest : public testing::Test {
 protected:
  ScratchDir dir_;
  ScopedEnvironment dataHome_{"XDG_DATA_HOME", (dir_ / "data").string()};
  LinuxDesktopWallpaper wallpaper_;
};

TEST_F(LinuxWallpaperTest, FileLivesInTheUsersDataFolderWhichIsCreated) {
  const auto file = wallpaper_.wallpaperFile();
  EXPECT_EQ(file, dir_ / "data" / "glimmer" / "Screen Saver Wallpaper.bmp");
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

struct WallpaperModeCase {
  WallpaperMode mode;
  const char* option;
};

// Names the case in test listings (the default would print the struct's raw bytes).
void PrintTo(const WallpaperModeCase& c, std::ostream* out) {
  *out << c.option;
}

class LinuxWallpaperModeTest : public LinuxWallpaperTest,
                               public testing::WithParamInterface<WallpaperModeCase> {};

TEST_P(LinuxWallpaperModeTest, GsettingsPointsGnomeAtTheFile) {
  ProgramDouble gsettings(dir_, "gsettings");
  EXPECT_TRUE(wallpaper_.SetWallpaper("/home/u/it's here/W.bmp", GetParam().mode));
  const std::string schema = "set\norg.gnome.desktop.background\n";
  const std::string url = "'file:///home/u/it\\'s%20here/W.bmp'\n";
  EXPECT_EQ(gsettings.log(), schema + "picture-uri\n" + url + schema + "picture-uri-dark\n" + url +
                                 schema + "picture-options\n'" + GetParam().option + "'\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, LinuxWallpaperModeTest,
                         testing::Values(WallpaperModeCase{WallpaperMode::Centered, "centered"},
                                         WallpaperModeCase{WallpaperMode::Stretched, "stretched"}));

TEST_F(LinuxWallpaperTest, FailsWhenGsettingsFails) {
  ProgramDouble gsettings(dir_, "gsettings", 1);
  EXPECT_FALSE(wallpaper_.SetWallpaper("/tmp/W.bmp", WallpaperMode::Centered));
}

TEST_F(LinuxWallpaperTest, FailsWhenNoGsettingsIsInstalled) {
  ScopedEnvironment emptyPath("PATH", (dir_ / "nothing-here").string());
  EXPECT_FALSE(wallpaper_.SetWallpaper("/tmp/W.bmp", WallpaperMode::Stretched));
}

TEST(GvariantLiteralTest, QuotesAndBackslashesAreEscaped) {
  EXPECT_EQ(gvariantStringLiteral("a'b\\c"), "'a\\'b\\\\c'");
  EXPECT_EQ(gvariantStringLiteral(""), "''");
}

}  // namespace
}  // namespace glimmer::test
