#pragma once

#include <span>
#include <vector>

#include "core/graphics/rect.h"

namespace glimmer {

// What a monitor shows while the saver runs full screen.
enum class MonitorRole {
  // The slideshow's own window.
  Main,
  // The mirror window: its own size, the same pictures as the main window.
  Mirror,
  // A black window that takes exit input and hides the cursor, so that no monitor goes on
  // showing the desktop of a machine left alone.
  Cover,
  // Nothing of its own: an empty monitor, or one that lies wholly on a monitor already covered
  // (a cloned output, or two heads that report the same place).
  None,
};

// The role of each monitor, given in the system's order with the primary one first. Monitor 0
// shows the slideshow; the first further monitor that shows something of its own gets the mirror
// when it is allowed, a cover otherwise; every monitor after it gets a cover.
std::vector<MonitorRole> MonitorRoles(std::span<const Rect> monitors, bool mirrorAllowed);

}  // namespace glimmer
