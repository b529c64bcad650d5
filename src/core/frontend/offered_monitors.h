#pragma once

#include <vector>

#include "core/frontend/window_placement.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Whether the main window in `placement` offers the slideshow the system's monitors (a mirror
// window on the second, covers on the others) or only its own area. Only a window over the
// primary monitor offers them all: -root already spans every monitor, and a normal window, a
// preview or the dialog is one window among others.
bool offersEveryMonitor(WindowPlacement placement);

// The monitors a main window offers the slideshow: the system's, primary first, or its own area
// on the screen alone.
class OfferedMonitors {
 public:
  OfferedMonitors(bool everyMonitor, Rect ownArea, std::vector<Rect> systemPrimaryFirst);
  int count() const;
  // Empty for an index that names none.
  Rect geometry(int index) const;

 private:
  bool everyMonitor_;
  Rect ownArea_;
  std::vector<Rect> system_;
};

}  // namespace glimmer
