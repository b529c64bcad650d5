#include "win32/modal_window.h"

#include <utility>
#include <vector>

namespace glimmer {
namespace {

thread_local std::vector<HWND> modalWindows;

bool belongsTo(HWND window, HWND target) {
  return target == window || ::IsChild(window, target);
}

// What a modal run changes on the thread, put back however the run ends: the dialog keys of the
// pump and the stack of modal windows.
class ModalRunState {
 public:
  ModalRunState(HWND window, MessagePump& pump) : pump_(pump), outerKeys_(pump.dialogKeys) {
    pump.dialogKeys = [window, outerKeys = outerKeys_](const MSG& message) {
      if (belongsTo(window, message.hwnd)) {
        MSG copy = message;
        return ::IsDialogMessageW(window, &copy) != FALSE;
      }
      return outerKeys && outerKeys(message);
    };
    modalWindows.push_back(window);
  }
  ~ModalRunState() {
    modalWindows.pop_back();
    pump_.dialogKeys = std::move(outerKeys_);
  }
  ModalRunState(const ModalRunState&) = delete;
  ModalRunState& operator=(const ModalRunState&) = delete;

 private:
  MessagePump& pump_;
  std::function<bool(const MSG&)> outerKeys_;
};

}  // namespace

DisabledOwner::DisabledOwner(HWND owner) {
  if (owner == nullptr || !::IsWindow(owner) || !::IsWindowEnabled(owner)) return;
  owner_ = owner;
  ::EnableWindow(owner_, FALSE);
}

DisabledOwner::~DisabledOwner() {
  release();
}

void DisabledOwner::release() {
  if (HWND owner = std::exchange(owner_, nullptr); owner != nullptr && ::IsWindow(owner))
    ::EnableWindow(owner, TRUE);
}

void runModalWindow(HWND window, HWND owner, MessagePump& pump,
                    const std::function<bool()>& finished) {
  DisabledOwner disabled(owner);
  const bool activateOwner = disabled.holdsOwner();
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  // The first control in tab order has the focus, as in a dialog.
  if (HWND first = ::GetNextDlgTabItem(window, nullptr, FALSE)) ::SetFocus(first);
  {
    ModalRunState state(window, pump);
    pump.runUntil([&] { return finished() || !::IsWindow(window); });
  }
  // The owner comes back before the window goes, so that the system activates it again.
  disabled.release();
  if (::IsWindow(window)) ::ShowWindow(window, SW_HIDE);
  if (activateOwner && ::IsWindow(owner)) ::SetActiveWindow(owner);
}

HWND activeModalWindow() {
  return modalWindows.empty() ? nullptr : modalWindows.back();
}

}  // namespace glimmer
