#include "win32/win32_exit_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "core/graphics/bitmap_draw.h"
#include "win32/bitmap_drawing.h"
#include "win32/modal_window.h"
#include "win32/picture_button_icons.h"

namespace glimmer {
namespace {

constexpr Pixel32 White = 0xFFFFFFFFu;
constexpr Pixel32 Black = 0xFF000000u;

void outline(Bitmap32& bitmap, Pixel32 color) {
  const int right = bitmap.width() - 1;
  const int bottom = bitmap.height() - 1;
  for (int x = 0; x <= right; ++x) {
    bitmap.row(0)[x] = color;
    bitmap.row(bottom)[x] = color;
  }
  for (int y = 0; y <= bottom; ++y) {
    bitmap.row(y)[0] = color;
    bitmap.row(y)[right] = color;
  }
}

Bitmap32 bannerFace(const Bitmap32& picture) {
  Bitmap32 face(picture.width(), picture.height());
  if (face.width() == 0 || face.height() == 0) return face;
  clearBitmap(face, White);
  outline(face, Black);
  Bitmap32 blended = picture;
  blended.drawMode = DrawMode::Blend;
  drawBitmap(face, {0, 0}, blended);
  return face;
}

bool contains(const Rect& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

}  // namespace

TExitWindow::TExitWindow(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                         ExitBannerClicks& clicks)
    : face_(bannerFace(picture)),
      closeMark_(geometry.closeMark),
      clicks_(clicks),
      window_({WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, geometry.window},
              L"Exit Banner", [this](UINT message, WPARAM wParam, LPARAM lParam) {
                return handleMessage(message, wParam, lParam);
              }) {
  clicks_.setCloseWindow([this] { close(); });
  addCloseHint();
}

TExitWindow::~TExitWindow() {
  clicks_.setCloseWindow({});
  if (hint_ != nullptr) ::DestroyWindow(hint_);
}

void TExitWindow::close() {
  closed_ = true;
  pressed_ = Part::None;
  if (::GetCapture() == handle()) ::ReleaseCapture();
  ::ShowWindow(handle(), SW_HIDE);
}

// The hint "Close" over the close mark, as a tool tip of the common controls.
void TExitWindow::addCloseHint() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  hint_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(),
                            nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (hint_ == nullptr) return;
  static wchar_t closeText[] = L"Close";
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = handle();
  tool.uId = 1;
  tool.rect = {closeMark_.left, closeMark_.top, closeMark_.right, closeMark_.bottom};
  tool.lpszText = closeText;
  ::SendMessageW(hint_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

TExitWindow::Part TExitWindow::partAt(POINT point) const {
  if (contains(closeMark_, point)) return Part::CloseMark;
  if (contains({0, 0, face_.width(), face_.height()}, point)) return Part::Banner;
  return Part::None;
}

std::optional<LRESULT> TExitWindow::handleMessage(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR: {
      if (LOWORD(lParam) != HTCLIENT) return std::nullopt;
      POINT cursor{};
      ::GetCursorPos(&cursor);
      ::ScreenToClient(handle(), &cursor);
      const Part part = partAt(cursor);
      const bool hand = part == Part::CloseMark || (part == Part::Banner && clicks_.handCursor());
      ::SetCursor(::LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      pressed_ = partAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      ::SetCapture(handle());
      return 0;
    case WM_LBUTTONUP: {
      const Part released = partAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      const Part pressed = pressed_;
      pressed_ = Part::None;
      if (::GetCapture() == handle()) ::ReleaseCapture();
      if (closed_ || released != pressed) return 0;
      if (released == Part::CloseMark) clicks_.CloseClick();
      if (released == Part::Banner) clicks_.imgBannerClick();
      return 0;
    }
    case WM_CLOSE:
      close();
      return 0;
    default:
      return std::nullopt;
  }
}

void TExitWindow::paint() {
  PAINTSTRUCT paintInfo{};
  HDC context = ::BeginPaint(handle(), &paintInfo);
  if (context == nullptr) return;
  drawBitmap(context, {0, 0}, face_);
  drawCloseMark(context, closeMark_.left, closeMark_.top);
  ::EndPaint(handle(), &paintInfo);
}

void Win32ExitBannerWindow::showModal(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                                      ExitBannerClicks& clicks) {
  TExitWindow window(picture, geometry, clicks);
  shown_ = &window;
  runModalWindow(window.handle(), nullptr, pump_, [&window] { return window.closed(); });
  shown_ = nullptr;
}

void Win32ExitBannerWindow::close() {
  if (shown_ != nullptr) shown_->close();
}

}  // namespace glimmer
