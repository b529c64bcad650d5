#include "core/app/window/monitor_roles.h"

#include <algorithm>

namespace glimmer {
namespace {

bool contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

std::vector<MonitorRole> MonitorRoles(std::span<const Rect> monitors, bool mirrorAllowed) {
  std::vector<MonitorRole> roles(monitors.size(), MonitorRole::None);
  std::vector<Rect> shown;
  bool mirrorGiven = false;
  for (std::size_t index = 0; index < monitors.size(); ++index) {
    const Rect& monitor = monitors[index];
    if (index == 0) {
      roles[index] = MonitorRole::Main;
      shown.push_back(monitor);
      continue;
    }
    const bool alreadyShown = std::ranges::any_of(
        shown, [&monitor](const Rect& earlier) { return contains(earlier, monitor); });
    if (monitor.isEmpty() || alreadyShown) continue;
    roles[index] = mirrorAllowed && !mirrorGiven ? MonitorRole::Mirror : MonitorRole::Cover;
    mirrorGiven = true;
    shown.push_back(monitor);
  }
  return roles;
}

}  // namespace glimmer
