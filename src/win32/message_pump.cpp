/*
 * Takes one message at a time from the thread's queue, shows it to the input filter, and
 * translates and dispatches it unless the dialog keys kept it.
 */
#include "win32/message_pump.h"

namespace glimmer {
namespace {

bool isKeyMessage(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

}  // namespace

bool MessagePump::pumpOne() {
  MSG message{};
  const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
  // GetMessageW gives 0 for WM_QUIT and -1 on failure; either one ends the loop.
  if (got == 0 || got == -1) {
    ::PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  ++depth_;
  if (inputFilter) inputFilter(message);
  const bool handled = isKeyMessage(message.message) && dialogKeys && dialogKeys(message);
  if (!handled) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  --depth_;
  return true;
}

void MessagePump::runUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!pumpOne()) return;
  }
}

}  // namespace glimmer
