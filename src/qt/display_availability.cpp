#include "qt/display_availability.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace glimmer {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The platform names of QT_QPA_PLATFORM, tried in order, each without its ":options".
std::vector<std::string> platformNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const auto end = list.find(';');
    std::string_view entry = list.substr(0, end);
    names.emplace_back(entry.substr(0, entry.find(':')));
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return names;
}

// The socket libwayland connects to: an absolute WAYLAND_DISPLAY as it stands, a relative one
// (wayland-0 when unset) in XDG_RUNTIME_DIR.
std::optional<std::string> waylandSocket(const DisplayEnvironment& environment) {
  const std::string name = environment.waylandDisplay.value_or("wayland-0");
  if (name.starts_with('/')) return name;
  if (!environment.runtimeFolder) return std::nullopt;
  return *environment.runtimeFolder + "/" + name;
}

class Attempts {
 public:
  Attempts(const DisplayEnvironment& environment, const DisplayProbes& probes)
      : environment_(environment), probes_(probes) {}

  bool x11() {
    if (!environment_.x11Display) {
      tried_.push_back("DISPLAY is not set");
      return false;
    }
    if (probes_.x11(*environment_.x11Display)) return true;
    tried_.push_back("\"" + *environment_.x11Display + "\"");
    return false;
  }

  bool wayland() {
    const auto socket = waylandSocket(environment_);
    const std::string name = environment_.waylandDisplay.value_or("wayland-0");
    if (!socket) {
      tried_.push_back("Wayland display \"" + name + "\" (XDG_RUNTIME_DIR is not set)");
      return false;
    }
    if (probes_.wayland(*socket)) return true;
    tried_.push_back("Wayland display \"" + name + "\"");
    return false;
  }

  std::string failure() const {
    std::string text = "cannot open display";
    for (std::size_t i = 0; i < tried_.size(); ++i) text += (i == 0 ? " " : ", ") + tried_[i];
    return text;
  }

 private:
  const DisplayEnvironment& environment_;
  const DisplayProbes& probes_;
  std::vector<std::string> tried_;
};

// Platforms that draw without a display server, or whose needs only Qt itself knows.
bool needsNoCheck(std::string_view name) {
  return name != "xcb" && !name.starts_with("wayland");
}

bool socketAccepts(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return false;
  const bool connected =
      ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(descriptor);
  return connected;
}

}  // namespace

bool HeldX11Connection::open(const std::string& displayName) {
  release();
  connection_ = xcb_connect(displayName.c_str(), nullptr);
  if (xcb_connection_has_error(connection_) == 0) return true;
  release();
  return false;
}

void HeldX11Connection::release() {
  // A connection that failed is still freed with xcb_disconnect.
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}

DisplayEnvironment currentDisplayEnvironment() {
  return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
          variable("XDG_RUNTIME_DIR")};
}

DisplayProbes systemDisplayProbes(HeldX11Connection& held) {
  return {[&held](const std::string& name) { return held.open(name); }, socketAccepts};
}

std::optional<std::string> unopenableDisplay(const DisplayEnvironment& environment,
                                             const DisplayProbes& probes) {
  Attempts attempts(environment, probes);
  if (environment.platform) {
    for (const std::string& name : platformNames(*environment.platform)) {
      if (needsNoCheck(name)) return std::nullopt;
      if (name == "xcb" ? attempts.x11() : attempts.wayland()) return std::nullopt;
    }
    return attempts.failure();
  }
  // Qt's own choice: X, or Wayland in a Wayland session; either one that answers will do.
  if (environment.waylandDisplay && attempts.wayland()) return std::nullopt;
  if (attempts.x11()) return std::nullopt;
  return attempts.failure();
}

}  // namespace glimmer
