#pragma once

#include <windows.h>

#include <functional>

#include "win32/message_pump.h"

namespace glimmer {

// Shows `window` as a modal window of `owner` (which may be none) and runs the UI thread's
// message loop until `finished` says so, the window is gone or the queue asks to quit. The
// owner is disabled meanwhile, and the keys of the window and its controls get the dialog
// treatment (Tab, Enter for the default button, Esc). The window is hidden on return; the
// caller destroys it.
void runModalWindow(HWND window, HWND owner, MessagePump& pump,
                    const std::function<bool()>& finished);

// The innermost modal window running on this thread, or none: a request to end the program
// closes it first, so that the step that showed it can finish.
HWND activeModalWindow();

}  // namespace glimmer
