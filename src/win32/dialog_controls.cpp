#include "win32/dialog_controls.h"

#include <stdexcept>

namespace glimmer {

HFONT dialogFont() {
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

HWND makeDialogControl(HWND parent, const wchar_t* className, DWORD style, const Rect& geometry,
                       int id, DWORD extendedStyle) {
  HWND control = ::CreateWindowExW(extendedStyle, className, L"", style | WS_CHILD | WS_VISIBLE,
                                   geometry.left, geometry.top, geometry.width(), geometry.height(),
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) throw std::runtime_error("A control of the dialog cannot be created.");
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont()), FALSE);
  return control;
}

void setButtonChecked(HWND button, bool checked) {
  const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
  if (::SendMessageW(button, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(state))
    ::SendMessageW(button, BM_SETCHECK, state, 0);
}

bool isButtonChecked(HWND button) {
  return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setControlVisible(HWND control, bool visible) {
  ::ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
}

void setControlEnabled(HWND control, bool enabled) {
  ::EnableWindow(control, enabled ? TRUE : FALSE);
}

void moveControl(HWND control, const Rect& geometry) {
  ::MoveWindow(control, geometry.left, geometry.top, geometry.width(), geometry.height(), TRUE);
}

Rect controlGeometry(HWND control) {
  RECT placed{};
  ::GetWindowRect(control, &placed);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&placed), 2);
  return {placed.left, placed.top, placed.right, placed.bottom};
}

}  // namespace glimmer
