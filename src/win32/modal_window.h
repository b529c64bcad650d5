#pragma once

#include <windows.h>

#include <functional>

#include "win32/message_pump.h"

namespace glimmer {

// Disables a window for as long as the object lives, as a modal window does to its owner, and
// enables it again however the object goes (an exception included). A window that was already
// disabled, or none, is left as it is.
class DisabledOwner {
 public:
  explicit DisabledOwner(HWND owner);
  ~DisabledOwner();
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;

  // Enables the owner now (the system activates it again only when it is enabled before the
  // modal window hides); the destructor then has nothing left to do.
  void release();
  // Whether this object disabled the owner and has not enabled it again.
  bool holdsOwner() const { return owner_ != nullptr; }

 private:
  HWND owner_ = nullptr;
};

// Shows `window` as a modal window of `owner` (which may be none) and runs the UI thread's
// message loop until `finished` says so, the window is gone or the queue asks to quit. The
// owner is disabled meanwhile and enabled again on every way out, an exception from `finished`
// included; the keys of the window and its controls get the dialog treatment (Tab, Enter for
// the default button, Esc). The window is hidden on return; the caller destroys it.
void runModalWindow(HWND window, HWND owner, MessagePump& pump,
                    const std::function<bool()>& finished);

// The innermost modal window running on this thread, or none: a request to end the program
// closes it first, so that the step that showed it can finish.
HWND activeModalWindow();

}  // namespace glimmer
