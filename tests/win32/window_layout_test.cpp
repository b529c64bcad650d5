#include "win32/window_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer {
namespace {

constexpr std::uint64_t HostWindow = 4242;

DesktopFacts desktop() {
  return {{0, 0, 1280, 720}, {0, 0, 1280, 680}, [](std::uint64_t handle) -> std::optional<Size> {
            if (handle == HostWindow) return Size{200, 150};
            return std::nullopt;
          }};
}

WindowLayout layoutFor(std::vector<std::string> arguments, const char* program = "demo.scr") {
  return layoutForRole(DecideRunMode(program, arguments), desktop());
}

// Each role's window from the command line as the system's screen-saver host writes it.
TEST(Win32WindowLayout, RolesFromTheCommandLine) {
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

TEST(Win32WindowLayout, RunModeReadsTheHostLetters) {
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
