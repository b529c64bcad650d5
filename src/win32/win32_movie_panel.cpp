#include "win32/win32_movie_panel.h"

#include "win32/window_class.h"

namespace glimmer {
namespace {

constexpr wchar_t ClassName[] = L"GlimmerMoviePanel";

}  // namespace

Win32MoviePanel::Win32MoviePanel(HWND parent) {
  registerWindowClassOnce(
      ClassName, &Win32MoviePanel::procedure,
      WindowClassLook{.cursor = ::LoadCursorW(nullptr, IDC_ARROW),
                      .background = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))});
  window_ = ::CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                              nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

Win32MoviePanel::~Win32MoviePanel() {
  if (window_ != nullptr && ::IsWindow(window_)) ::DestroyWindow(window_);
}

void Win32MoviePanel::setBounds(int left, int top, int width, int height) {
  if (window_ != nullptr) ::MoveWindow(window_, left, top, width, height, TRUE);
}

// Above the slideshow's other children, without taking the focus from the main window.
void Win32MoviePanel::show() {
  if (window_ == nullptr) return;
  ::SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Win32MoviePanel::hide() {
  if (window_ != nullptr) ::ShowWindow(window_, SW_HIDE);
}

void Win32MoviePanel::setEnabled(bool enabled) {
  if (window_ != nullptr) ::EnableWindow(window_, enabled ? TRUE : FALSE);
}

// A disabled panel passes the mouse to the window below it, the main window.
LRESULT CALLBACK Win32MoviePanel::procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCHITTEST && !::IsWindowEnabled(window)) return HTTRANSPARENT;
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace glimmer
