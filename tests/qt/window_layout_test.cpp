#include "qt/window_layout.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

namespace glimmer::test {
namespace {

RunMode modeFor(std::vector<std::string> arguments, const char* program = "/opt/My Saver.scr",
                std::optional<std::string_view> xscreensaverWindow = std::nullopt) {
  return DecideRunMode(program, arguments, xscreensaverWindow);
}

QRect shown(const Rect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

QRect primaryGeometry() {
  return QGuiApplication::primaryScreen()->geometry();
}

TEST(WindowLayoutTest, SaverAndPresentationCoverThePrimaryScreen) {
  for (const RunMode& mode : {modeFor({"/s"}), modeFor({}, "/opt/Show.exe")}) {
    const WindowLayout layout = layoutForRole(mode);
    EXPECT_EQ(layout.placement, WindowPlacement::FullScreen);
    EXPECT_EQ(shown(layout.geometry), primaryGeometry());
    EXPECT_FALSE(layout.parentWindow);
  }
}

TEST(WindowLayoutTest, WindowedRunHasTheAskedClientSizeOnThePrimaryScreen) {
  const WindowLayout layout = layoutForRole(modeFor({"/s", "--windowed", "300x200"}));
  EXPECT_EQ(layout.placement, WindowPlacement::Windowed);
  EXPECT_EQ(shown(layout.geometry).size(), QSize(300, 200));
  EXPECT_TRUE(primaryGeometry().intersects(shown(layout.geometry)));
}

TEST(WindowLayoutTest, PreviewWithoutAWindowIsASmallWindowOfItsOwn) {
  const WindowLayout layout = layoutForRole(modeFor({"/p"}));
  EXPECT_EQ(layout.placement, WindowPlacement::StandalonePreview);
  EXPECT_EQ(shown(layout.geometry).size(), QSize(PreviewWidth, PreviewHeight));
}

TEST(WindowLayoutTest, APreviewWindowThatCannotBeFoundEndsTheRun) {
  // No X11 display on the offscreen platform: no foreign window can be found.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"/p", "1234"}, {"-window-id", "0x400007"}, {"--window-id=0x400007"}}) {
    const WindowLayout layout = layoutForRole(modeFor(arguments));
    EXPECT_EQ(layout.placement, WindowPlacement::ParentGone) << arguments.front();
    EXPECT_FALSE(layout.parentWindow);
  }
}

TEST(WindowLayoutTest, ASaverWindowThatCannotBeFoundFallsBackToCoveringTheScreen) {
  EXPECT_EQ(layoutForRole(modeFor({"-root"}, "/opt/s.scr", "0x400007")).placement,
            WindowPlacement::RootCovering);
}

TEST(WindowLayoutTest, RootWithoutAWindowCoversTheWholeRootWindow) {
  const WindowLayout layout = layoutForRole(modeFor({"-root"}));
  EXPECT_EQ(layout.placement, WindowPlacement::RootCovering);
  EXPECT_EQ(shown(layout.geometry), QGuiApplication::primaryScreen()->virtualGeometry());
}

TEST(WindowLayoutTest, ConfigurationIsADialog) {
  EXPECT_EQ(layoutForRole(modeFor({})).placement, WindowPlacement::Dialog);
  EXPECT_EQ(layoutForRole(modeFor({"/c:1234"})).placement, WindowPlacement::Dialog);
}

}  // namespace
}  // namespace glimmer::test
