// Which display the program would open, decided before Qt aborts on a missing one.
#include "qt/display_availability.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace glimmer::test {
namespace {

struct DisplayCase {
  const char* name;
  DisplayEnvironment environment;
  std::optional<std::string> failure;
};

TEST(DisplayAvailability, OpensWhatQtWouldOpenOrNamesTheDisplaysTried) {
  // Answering servers: X display ":1" and the Wayland socket /run/user/1000/wayland-1.
  const std::set<std::string> xServers = {":1"};
  const std::set<std::string> compositors = {"/run/user/1000/wayland-1"};
  const DisplayProbes probes{[&](const std::string& name) { return xServers.contains(name); },
                             [&](const std::string& path) { return compositors.contains(path); }};
  const std::string runtime = "/run/user/1000";
  const std::vector<DisplayCase> cases = {
      {"no display at all", {}, "cannot open display DISPLAY is not set"},
      {"X answers", {.x11Display = ":1"}, std::nullopt},
      {"X does not answer", {.x11Display = ":7"}, "cannot open display \":7\""},
      {"Wayland answers", {.waylandDisplay = "wayland-1", .runtimeFolder = runtime}, std::nullopt},
      {"absolute Wayland socket", {.waylandDisplay = "/run/user/1000/wayland-1"}, std::nullopt},
      {"neither answers",
       {.x11Display = ":7", .waylandDisplay = "wayland-9", .runtimeFolder = runtime},
       "cannot open display Wayland display \"wayland-9\", \":7\""},
      {"Wayland gone, X answers",
       {.x11Display = ":1", .waylandDisplay = "wayland-9", .runtimeFolder = runtime},
       std::nullopt},
      {"offscreen needs nothing", {.platform = "offscreen"}, std::nullopt},
      {"minimal needs nothing", {.platform = "minimal"}, std::nullopt},
      {"xcb chosen without X", {.platform = "xcb"}, "cannot open display DISPLAY is not set"},
      {"xcb chosen, Wayland ignored",
       {.platform = "xcb", .waylandDisplay = "wayland-1", .runtimeFolder = runtime},
       "cannot open display DISPLAY is not set"},
      {"wayland chosen defaults to wayland-0",
       {.platform = "wayland", .runtimeFolder = runtime},
       "cannot open display Wayland display \"wayland-0\""},
      {"wayland without a runtime folder",
       {.platform = "wayland", .waylandDisplay = "wayland-1"},
       "cannot open display Wayland display \"wayland-1\" (XDG_RUNTIME_DIR is not set)"},
      {"a list falls back to X", {.platform = "wayland;xcb", .x11Display = ":1"}, std::nullopt},
      {"options after the name", {.platform = "xcb:nograb", .x11Display = ":1"}, std::nullopt},
      {"a list ending in offscreen", {.platform = "xcb;offscreen"}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(unopenableDisplay(c.environment, probes), c.failure) << c.name;
}

}  // namespace
}  // namespace glimmer::test
