#include "win32/control_container.h"

#include <stdexcept>

#include "win32/event_boundary.h"
#include "win32/window_class.h"

namespace glimmer {
namespace {

constexpr wchar_t ClassName[] = L"GlimmerControlContainer";

}  // namespace

ControlContainer::ControlContainer(HWND parent, const Rect& geometry, DWORD extendedStyle) {
  registerWindowClassOnce(ClassName, &ControlContainer::procedure,
                          WindowClassLook{.cursor = ::LoadCursorW(nullptr, IDC_ARROW),
                                          .background = reinterpret_cast<HBRUSH>(
                                              static_cast<INT_PTR>(COLOR_BTNFACE + 1))});
  window_ =
      ::CreateWindowExW(extendedStyle | WS_EX_CONTROLPARENT, ClassName, L"", WS_CHILD | WS_VISIBLE,
                        geometry.left, geometry.top, geometry.width(), geometry.height(), parent,
                        nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("The window cannot be created.");
}

ControlContainer::~ControlContainer() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

LRESULT CALLBACK ControlContainer::procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<ControlContainer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Its parent took it along: nothing is left to destroy.
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  } else if (self->onMessage) {
    const auto result =
        answerAtEventBoundary([&] { return self->onMessage(message, wParam, lParam); });
    if (result) return *result;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace glimmer
