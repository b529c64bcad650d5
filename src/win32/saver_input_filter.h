#pragma once

#include <windows.h>

namespace glimmer {

class TSSWindow;

// The application-wide input filter: every key, mouse movement and button press the UI thread's
// loop takes from its queue reaches TSSWindow::DeactivateScrSaver while the main window has its
// filter installed. It never takes a message away from its window.
class SaverInputFilter {
 public:
  explicit SaverInputFilter(TSSWindow& saver) : saver_(saver) {}
  void operator()(const MSG& message) const;

 private:
  TSSWindow& saver_;
};

}  // namespace glimmer
