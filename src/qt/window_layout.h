#pragma once

#include "core/app/run_mode.h"
#include "core/frontend/window_placement.h"

namespace glimmer {

class QtSaverWindow;
class ForeignParent;

// The desktop as Qt sees it: the primary screen, its available area, the virtual desktop as the
// root window on X11, and other programs' windows looked for on the X server.
DesktopFacts qtDesktopFacts();

// The layout of the run's role on this desktop (core's rule over Qt's facts).
WindowLayout layoutForRole(const RunMode& mode);

// Gives the window its flags, parent and size; done before window creation reads its size.
// `parent` is needed for the embedded placement only.
void applyLayout(QtSaverWindow& window, const WindowLayout& layout, ForeignParent* parent);

// Shows the window the way its placement asks for.
void showForLayout(QtSaverWindow& window, const WindowLayout& layout);

}  // namespace glimmer
