/*
 * Creates the toolbar's buttons as children of the owner and maps between action, button and
 * command number. The numeric value of an action is both its index in the button array and its
 * offset from the first command number. The panel handles no messages itself: the owner receives
 * WM_COMMAND and has to ask which action it means.
 */
#include "win32/pres_panel.h"

#include <string_view>

#include "core/app/front_end_support.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

constexpr int ButtonWidth = 84;
constexpr int ButtonHeight = 30;
constexpr int Gap = 2;
constexpr int FirstCommand = 1001;

// Has to hold every action once: one left out would get no button, and its handle would stay null.
constexpr std::array AllActions{PresAction::Play, PresAction::Pause, PresAction::Back,
                                PresAction::Next, PresAction::Close};

int commandOf(PresAction action) {
  return FirstCommand + static_cast<int>(action);
}

}  // namespace

PresPanel::PresPanel(HWND owner) {
  const auto font = reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT));
  for (const PresAction action : AllActions) {
    // Without WS_VISIBLE the buttons stay hidden until setVisible(true). For a child window the
    // menu argument carries the control's number.
    HWND created = ::CreateWindowExW(
        0, L"BUTTON", L"", WS_CHILD | BS_PUSHBUTTON, 0, 0, ButtonWidth, ButtonHeight, owner,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(commandOf(action))),
        ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(created, WM_SETFONT, font, FALSE);
    buttons_[static_cast<std::size_t>(action)] = created;
  }
  // The slideshow starts playing.
  setEnabled(PresAction::Play, false);
  retranslate();
}

// Five buttons with a gap before, between and after them: 5 * 84 + 6 * 2 = 432 wide, 30 + 2 * 2 =
// 34 high.
Size PresPanel::size() const {
  const int count = static_cast<int>(buttons_.size());
  return {count * ButtonWidth + (count + 1) * Gap, ButtonHeight + 2 * Gap};
}

void PresPanel::place(Point topLeft) {
  int left = topLeft.x + Gap;
  for (HWND button : buttons_) {
    ::SetWindowPos(button, HWND_TOP, left, topLeft.y + Gap, ButtonWidth, ButtonHeight,
                   SWP_NOACTIVATE);
    left += ButtonWidth + Gap;
  }
}

void PresPanel::setVisible(bool visible) {
  // Showing also raises each button above its siblings, without activating it.
  for (HWND button : buttons_) {
    ::ShowWindow(button, visible ? SW_SHOWNA : SW_HIDE);
    if (visible)
      ::SetWindowPos(button, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void PresPanel::setEnabled(PresAction action, bool enabled) {
  ::EnableWindow(button(action), enabled ? TRUE : FALSE);
}

void PresPanel::retranslate() {
  for (const PresAction action : AllActions)
    ::SetWindowTextW(button(action), translatedWideCaption(presActionCaption(action)).c_str());
}

std::optional<PresAction> PresPanel::actionOfCommand(WPARAM wParam) const {
  // BN_CLICKED is 0, which menu commands carry here too, so the number below still has to match.
  if (HIWORD(wParam) != BN_CLICKED) return std::nullopt;
  const int command = LOWORD(wParam);
  for (const PresAction action : AllActions) {
    if (commandOf(action) == command) return action;
  }
  return std::nullopt;
}

}  // namespace glimmer
