#include "core/frontend/offered_monitors.h"

#include <cstddef>
#include <utility>

namespace glimmer {

bool offersEveryMonitor(WindowPlacement placement) {
  return placement == WindowPlacement::FullScreen;
}

OfferedMonitors::OfferedMonitors(bool everyMonitor, Rect ownArea,
                                 std::vector<Rect> systemPrimaryFirst)
    : everyMonitor_(everyMonitor), ownArea_(ownArea), system_(std::move(systemPrimaryFirst)) {}

int OfferedMonitors::count() const {
  return everyMonitor_ ? static_cast<int>(system_.size()) : 1;
}

Rect OfferedMonitors::geometry(int index) const {
  if (!everyMonitor_) return ownArea_;
  if (index < 0 || index >= static_cast<int>(system_.size())) return {};
  return system_[static_cast<std::size_t>(index)];
}

}  // namespace glimmer
