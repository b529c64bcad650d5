#pragma once

#include <functional>
#include <optional>
#include <string>

struct xcb_connection_t;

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

// The X connection of the check, held until Qt has opened its own: an X server whose last client
// leaves starts over, and refuses the connections that come in meanwhile, Qt's among them.
class HeldX11Connection {
 public:
  HeldX11Connection() = default;
  ~HeldX11Connection() { release(); }
  HeldX11Connection(const HeldX11Connection&) = delete;
  HeldX11Connection& operator=(const HeldX11Connection&) = delete;
  // True when the display opened; the connection stays open until release().
  bool open(const std::string& displayName);
  void release();

 private:
  xcb_connection_t* connection_ = nullptr;
};

DisplayEnvironment currentDisplayEnvironment();
// The probes of the running system; an X display that opens stays open in `held`.
DisplayProbes systemDisplayProbes(HeldX11Connection& held);

// Nothing when a platform Qt may pick can be opened (offscreen and minimal need no display);
// otherwise the text of the error, "cannot open display" with the display names tried. Qt itself
// would abort the program there, so the check comes before the QApplication.
std::optional<std::string> unopenableDisplay(const DisplayEnvironment& environment,
                                             const DisplayProbes& probes);

}  // namespace glimmer
