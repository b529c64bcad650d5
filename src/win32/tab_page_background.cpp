#include "win32/tab_page_background.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <memory>

namespace glimmer {
namespace {

// The tab's body as the theme draws it, the page's size, as a brush; none without a theme.
class TabBodyBrush {
 public:
  TabBodyBrush(HWND tabControl, HWND page) : tabControl_(tabControl), page_(page) { make(); }
  ~TabBodyBrush() { release(); }
  TabBodyBrush(const TabBodyBrush&) = delete;
  TabBodyBrush& operator=(const TabBodyBrush&) = delete;

  HBRUSH brush() const { return brush_; }
  HWND page() const { return page_; }

  void remake() {
    release();
    make();
  }

 private:
  void make() {
    HTHEME theme = ::OpenThemeData(tabControl_, L"TAB");
    if (theme == nullptr) return;
    RECT area{};
    ::GetClientRect(page_, &area);
    HDC screen = ::GetDC(page_);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP body = ::CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ previous = ::SelectObject(memory, body);
    ::DrawThemeBackground(theme, memory, TABP_BODY, 0, &area, nullptr);
    ::SelectObject(memory, previous);
    brush_ = ::CreatePatternBrush(body);
    ::DeleteObject(body);
    ::DeleteDC(memory);
    ::ReleaseDC(page_, screen);
    ::CloseThemeData(theme);
  }

  void release() {
    if (brush_ != nullptr) ::DeleteObject(brush_);
    brush_ = nullptr;
  }

  HWND tabControl_;
  HWND page_;
  HBRUSH brush_ = nullptr;
};

// A control's brush is aligned with the page, so its background continues the page's.
LRESULT controlBackground(const TabBodyBrush& body, HDC dc, HWND control) {
  POINT origin{0, 0};
  ::MapWindowPoints(control, body.page(), &origin, 1);
  ::SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  ::SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(body.brush());
}

}  // namespace

WindowMessageHandler withTabBodyBackground(HWND tabControl, HWND page, WindowMessageHandler next) {
  auto body = std::make_shared<TabBodyBrush>(tabControl, page);
  return [body, next = std::move(next)](UINT message, WPARAM wParam,
                                        LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_THEMECHANGED) body->remake();
    if (body->brush() != nullptr) {
      switch (message) {
        case WM_ERASEBKGND: {
          RECT area{};
          ::GetClientRect(body->page(), &area);
          ::FillRect(reinterpret_cast<HDC>(wParam), &area, body->brush());
          return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
          return controlBackground(*body, reinterpret_cast<HDC>(wParam),
                                   reinterpret_cast<HWND>(lParam));
        default:
          break;
      }
    }
    return next ? next(message, wParam, lParam) : std::nullopt;
  };
}

}  // namespace glimmer
