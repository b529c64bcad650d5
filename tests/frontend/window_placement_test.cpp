#include "core/frontend/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer {
namespace {

constexpr std::uint64_t HostWindow = 4242;
// A host window that exists but has no area yet (being laid out, or minimised).
constexpr std::uint64_t EmptyHostWindow = 4343;

std::optional<Size> hostWindowSize(std::uint64_t handle) {
  if (handle == HostWindow) return Size{200, 150};
  if (handle == EmptyHostWindow) return Size{0, 0};
  return std::nullopt;
}

// A Windows desktop: no root window to cover.
DesktopFacts desktop() {
  return {{0, 0, 1280, 720}, {0, 0, 1280, 680}, std::nullopt, &hostWindowSize};
}

// An X11 desktop of two monitors side by side.
DesktopFacts x11Desktop() {
  return {{0, 0, 1280, 720}, {0, 24, 1280, 720}, Rect{0, 0, 2560, 720}, &hostWindowSize};
}

WindowLayout layoutFor(std::vector<std::string> arguments, const char* program = "demo.scr") {
  return layoutForRole(DecideRunMode(program, arguments), desktop());
}

// Each role's window from the command line as the system's screen-saver host writes it.
TEST(WindowPlacement, RolesFromTheWindowsCommandLine) {
  const struct {
    std::vector<std::string> arguments;
    const char* program;
    WindowLayout expected;
  } cases[] = {
      {{"/s"}, "demo.scr", {WindowPlacement::FullScreen, {0, 0, 1280, 720}, std::nullopt}},
      {{"/S"}, "demo.scr", {WindowPlacement::FullScreen, {0, 0, 1280, 720}, std::nullopt}},
      {{"/c"}, "demo.scr", {WindowPlacement::Dialog, {480, 312, 800, 368}, std::nullopt}},
      // The control panel's window owns the dialog; one that does not exist owns nothing.
      {{"/c:4242"}, "demo.scr", {WindowPlacement::Dialog, {480, 312, 800, 368}, HostWindow}},
      {{"/c:77"}, "demo.scr", {WindowPlacement::Dialog, {480, 312, 800, 368}, std::nullopt}},
      {{}, "demo.scr", {WindowPlacement::Dialog, {480, 312, 800, 368}, std::nullopt}},
      {{"/p", "4242"}, "demo.scr", {WindowPlacement::Embedded, {0, 0, 200, 150}, HostWindow}},
      {{"/P", "4242"}, "demo.scr", {WindowPlacement::Embedded, {0, 0, 200, 150}, HostWindow}},
      // A host window that does not exist ends the run; no window at all shows the preview alone.
      {{"/p", "77"}, "demo.scr", {WindowPlacement::ParentGone, {}, std::nullopt}},
      // A host window without an area yet gets the preview, which grows with it.
      {{"/p", "4343"}, "demo.scr", {WindowPlacement::Embedded, {0, 0, 0, 0}, EmptyHostWindow}},
      {{"/p:4242"},
       "demo.scr",
       {WindowPlacement::StandalonePreview, {564, 284, 716, 396}, std::nullopt}},
      {{"/s", "--windowed", "640x360"},
       "demo.scr",
       {WindowPlacement::Windowed, {320, 160, 960, 520}, std::nullopt}},
      // A copy named .exe presents full screen whatever it is told.
      {{"/p", "4242"}, "demo.EXE", {WindowPlacement::FullScreen, {0, 0, 1280, 720}, std::nullopt}},
      {{"/a"}, "demo.scr", {WindowPlacement::Dialog, {480, 312, 800, 368}, std::nullopt}},
  };
  for (const auto& item : cases) {
    const std::string shown = item.arguments.empty() ? "(none)" : item.arguments.front();
    EXPECT_EQ(layoutFor(item.arguments, item.program), item.expected)
        << item.program << " " << shown;
  }
}

// The roles as X11 hosts start them: -root covers the whole root window or goes into the window
// xscreensaver hands over, and a preview's window is found by its id.
TEST(WindowPlacement, RolesOnAnX11Desktop) {
  const struct {
    std::vector<std::string> arguments;
    std::optional<std::string_view> xscreensaverWindow;
    WindowLayout expected;
  } cases[] = {
      {{"-root"}, std::nullopt, {WindowPlacement::RootCovering, {0, 0, 2560, 720}, std::nullopt}},
      {{"-root"}, "0x1092", {WindowPlacement::Embedded, {0, 0, 200, 150}, HostWindow}},
      // A window to draw into that is not there: the saver covers the root window all the same.
      {{"-root"}, "0x4d", {WindowPlacement::RootCovering, {0, 0, 2560, 720}, std::nullopt}},
      {{"-window-id", "0x1092"},
       std::nullopt,
       {WindowPlacement::Embedded, {0, 0, 200, 150}, HostWindow}},
      {{"-window-id", "0x4d"}, std::nullopt, {WindowPlacement::ParentGone, {}, std::nullopt}},
      {{"-window-id", "0x10f7"},
       std::nullopt,
       {WindowPlacement::Embedded, {0, 0, 0, 0}, EmptyHostWindow}},
      {{"/s"}, std::nullopt, {WindowPlacement::FullScreen, {0, 0, 1280, 720}, std::nullopt}},
      {{"/s", "--windowed", "300x200"},
       std::nullopt,
       {WindowPlacement::Windowed, {490, 272, 790, 472}, std::nullopt}},
      {{"/p"},
       std::nullopt,
       {WindowPlacement::StandalonePreview, {564, 316, 716, 428}, std::nullopt}},
  };
  for (const auto& item : cases) {
    const RunMode mode =
        DecideRunMode("/opt/My Saver.scr", item.arguments, item.xscreensaverWindow);
    EXPECT_EQ(layoutForRole(mode, x11Desktop()), item.expected) << item.arguments.front();
  }
}

// Without a way to look for windows (no X11 display), a preview's window cannot be found.
TEST(WindowPlacement, AHostWindowThatCannotBeLookedForEndsAPreview) {
  DesktopFacts blind = x11Desktop();
  blind.windowClientSize = nullptr;
  const std::vector<std::string> preview{"/p", "4242"};
  const std::vector<std::string> configuration{"/c:4242"};
  EXPECT_EQ(layoutForRole(DecideRunMode("s.scr", preview), blind).placement,
            WindowPlacement::ParentGone);
  EXPECT_EQ(layoutForRole(DecideRunMode("s.scr", configuration), blind).parentWindow, std::nullopt);
}

TEST(WindowPlacement, RunModeReadsTheHostLetters) {
  const struct {
    std::vector<std::string> arguments;
    RunRole role;
    std::optional<std::uint64_t> target;
  } cases[] = {
      {{"/s"}, RunRole::FullScreen, std::nullopt},
      {{"-S"}, RunRole::FullScreen, std::nullopt},
      {{"/p", "1234"}, RunRole::Preview, 1234},
      {{"/p:1234"}, RunRole::Preview, std::nullopt},
      {{"/c"}, RunRole::Configuration, std::nullopt},
      {{"/C:1234"}, RunRole::Configuration, 1234},
      {{"/a", "99"}, RunRole::PasswordChange, 99},
      {{"/A"}, RunRole::PasswordChange, std::nullopt},
  };
  for (const auto& item : cases) {
    const RunMode mode = DecideRunMode("demo.scr", item.arguments);
    EXPECT_EQ(mode.role, item.role) << item.arguments.front();
    if (item.role != RunRole::PasswordChange || item.target) {
      EXPECT_EQ(mode.targetWindow, item.target) << item.arguments.front();
    }
  }
}

}  // namespace
}  // namespace glimmer
