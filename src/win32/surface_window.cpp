#include "win32/surface_window.h"

#include <stdexcept>

#include "win32/bitmap_drawing.h"
#include "win32/event_boundary.h"
#include "win32/window_class.h"

namespace glimmer {
namespace {

constexpr wchar_t ClassName[] = L"GlimmerSurfaceWindow";

// A COLORREF has red in its lowest byte, a pixel has blue there, so the two swap: 0x00336699
// becomes 0xFF996633.
Pixel32 opaquePixel(std::uint32_t colorRef) {
  const std::uint32_t red = colorRef & 0xFFu;
  const std::uint32_t green = (colorRef >> 8) & 0xFFu;
  const std::uint32_t blue = (colorRef >> 16) & 0xFFu;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// The outer rectangle whose client area is `client`, for the styles given.
RECT outerRect(const SurfaceWindowStyle& style) {
  RECT outer{style.client.left, style.client.top, style.client.right, style.client.bottom};
  // A child's rectangle is used as given; a top-level window gets its frame added around the
  // client area.
  if ((style.style & WS_CHILD) == 0)
    ::AdjustWindowRectEx(&outer, style.style, FALSE, style.extendedStyle);
  return outer;
}

}  // namespace

SurfaceWindow::SurfaceWindow(const SurfaceWindowStyle& style, const wchar_t* title) {
  registerWindowClassOnce(ClassName, &SurfaceWindow::procedure,
                          WindowClassLook{.style = CS_DBLCLKS,
                                          .icon = ::LoadIconW(nullptr, IDI_APPLICATION),
                                          .cursor = ::LoadCursorW(nullptr, IDC_ARROW)});
  const RECT outer = outerRect(style);
  window_ =
      ::CreateWindowExW(style.extendedStyle, ClassName, title, style.style | WS_CLIPCHILDREN,
                        outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                        style.parent, nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("The window cannot be created.");
  followWindowSize();
}

SurfaceWindow::~SurfaceWindow() {
  destroy();
}

// May be called more than once: the handle is null after the first time, so the destructor can
// follow an explicit call.
void SurfaceWindow::destroy() {
  if (window_ != nullptr) ::DestroyWindow(window_);
  window_ = nullptr;
}

Size SurfaceWindow::clientSize() const {
  RECT client{};
  if (window_ != nullptr) ::GetClientRect(window_, &client);
  return {client.right - client.left, client.bottom - client.top};
}

void SurfaceWindow::setFillColor(std::uint32_t colorRef) {
  BitmapWindowSurface::setFillColor(opaquePixel(colorRef));
  if (window_ != nullptr) ::InvalidateRect(window_, nullptr, FALSE);
}

std::optional<Size> SurfaceWindow::windowPixelSize() {
  if (window_ == nullptr) return std::nullopt;
  return clientSize();
}

void SurfaceWindow::showChanged(const Rect& changed) {
  if (window_ == nullptr || !picture_ || !::IsWindowVisible(window_)) {
    if (window_ != nullptr) ::InvalidateRect(window_, nullptr, FALSE);
    return;
  }
  // Drawn now rather than at the next WM_PAINT: a transition's frames come faster than the
  // queue hands out paints.
  if (changed.isEmpty()) return;
  if (HDC context = ::GetDC(window_)) {
    drawPart(context, changed);
    ::ReleaseDC(window_, context);
  }
}

void SurfaceWindow::drawPart(HDC context, const Rect& part) {
  drawBitmapPart(context, {part.left, part.top}, screen(), part);
}

void SurfaceWindow::paint() {
  PAINTSTRUCT paintInfo{};
  HDC context = ::BeginPaint(window_, &paintInfo);
  if (context == nullptr) return;
  if (picture_) {
    followWindowSize();
    const RECT& dirty = paintInfo.rcPaint;
    drawPart(context, {dirty.left, dirty.top, dirty.right, dirty.bottom});
  } else {
    ::FillRect(context, &paintInfo.rcPaint, ::GetSysColorBrush(COLOR_BTNFACE));
  }
  ::EndPaint(window_, &paintInfo);
}

LRESULT SurfaceWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  if (onMessage) {
    const auto result = answerAtEventBoundary([&] { return onMessage(message, wParam, lParam); });
    if (result) return *result;
  }
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (cursorHidden_ && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(nullptr);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK SurfaceWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* created = static_cast<SurfaceWindow*>(creation->lpCreateParams);
    // Set here rather than from CreateWindowExW's result, because more messages reach handle()
    // before that call returns.
    created->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<SurfaceWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Also reached when the system destroys the window along with its parent or owner, so later
    // calls find null rather than a dead handle.
    self->window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

}  // namespace glimmer
