#include "win32/modal_window.h"

#include <vector>

namespace glimmer {
namespace {

thread_local std::vector<HWND> modalWindows;

bool belongsTo(HWND window, HWND target) {
  return target == window || ::IsChild(window, target);
}

}  // namespace

void runModalWindow(HWND window, HWND owner, MessagePump& pump,
                    const std::function<bool()>& finished) {
  const bool ownerEnabled = owner != nullptr && ::IsWindowEnabled(owner);
  if (ownerEnabled) ::EnableWindow(owner, FALSE);
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  // The first control in tab order has the focus, as in a dialog.
  if (HWND first = ::GetNextDlgTabItem(window, nullptr, FALSE)) ::SetFocus(first);
  const auto outerKeys = pump.dialogKeys;
  pump.dialogKeys = [window, outerKeys](const MSG& message) {
    if (belongsTo(window, message.hwnd)) {
      MSG copy = message;
      return ::IsDialogMessageW(window, &copy) != FALSE;
    }
    return outerKeys && outerKeys(message);
  };
  modalWindows.push_back(window);
  pump.runUntil([&] { return finished() || !::IsWindow(window); });
  modalWindows.pop_back();
  pump.dialogKeys = outerKeys;
  // The owner comes back before the window goes, so that the system activates it again.
  if (ownerEnabled) ::EnableWindow(owner, TRUE);
  if (::IsWindow(window)) ::ShowWindow(window, SW_HIDE);
  if (ownerEnabled) ::SetActiveWindow(owner);
}

HWND activeModalWindow() {
  return modalWindows.empty() ? nullptr : modalWindows.back();
}

}  // namespace glimmer
