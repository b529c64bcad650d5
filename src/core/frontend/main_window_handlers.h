#pragma once

#include <functional>

#include "core/platform/saver_window.h"

namespace glimmer {

// What a front end's main window reports to the slideshow's logic. A handler left empty is not
// called.
struct MainWindowHandlers {
  std::function<void(PresAction)> action;
  // The close box, Alt+F4; in the configuration dialog also Close, Enter and Esc.
  std::function<void()> closeRequested;
  std::function<void()> minimized;
  // The slideshow's area changed size.
  std::function<void()> resized;
  // A monitor was added or removed.
  std::function<void()> monitorsChanged;
  // The window a preview lives in has gone, for a front end that learns of it through the main
  // window (Win32); the Qt front end watches the host window itself (ForeignParent).
  std::function<void()> parentGone;
  // destroyWindow has run: the event loop may end.
  std::function<void()> destroyed;
};

}  // namespace glimmer
