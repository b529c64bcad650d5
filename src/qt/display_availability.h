#pragma once

#include <functional>
#include <optional>
#include <string>

namespace glimmer {

// What decides the display Qt will open: QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR (where a relative Wayland display's socket lies). Absent when not set or empty.
struct DisplayEnvironment {
  std::optional<std::string> platform = std::nullopt;
  std::optional<std::string> x11Display = std::nullopt;
  std::optional<std::string> waylandDisplay = std::nullopt;
  std::optional<std::string> runtimeFolder = std::nullopt;
};

// Whether a display server answers: an X display by its name, a Wayland compositor by its socket.
struct DisplayProbes {
  std::function<bool(const std::string& displayName)> x11;
  std::function<bool(const std::string& socketPath)> wayland;
};

DisplayEnvironment currentDisplayEnvironment();
DisplayProbes systemDisplayProbes();

// Nothing when a platform Qt may pick can be opened (offscreen and minimal need no display);
// otherwise the text of the error, "cannot open display" with the display names tried. Qt itself
// would abort the program there, so the check comes before the QApplication.
std::optional<std::string> unopenableDisplay(const DisplayEnvironment& environment,
                                             const DisplayProbes& probes);

}  // namespace glimmer
