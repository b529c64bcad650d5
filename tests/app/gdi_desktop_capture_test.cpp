// The desktop capture on Windows: the screen's pixels through GDI, clipped to the surface.
#include <gtest/gtest.h>

#ifndef _WIN32

TEST(GdiDesktopCapture, OnlyOnWindows) {
  GTEST_SKIP() << "GDI exists on Windows only; the Qt capture is tested with the Qt front end";
}

#else

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/win32/gdi_desktop_capture.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 Untouched = 0x12345678u;

// A memory device of the size whose pixel (x, y) has red x, green y and blue 7.
class PatternDevice {
 public:
  PatternDevice(int width, int height) : dc_(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<Pixel32*>(bits);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels[y * width + x] = expected(x, y) & 0x00FFFFFFu;
    old_ = ::SelectObject(dc_, bitmap_);
  }
  ~PatternDevice() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  static Pixel32 expected(int x, int y) {
    return 0xFF000000u | static_cast<Pixel32>(x) << 16 | static_cast<Pixel32>(y) << 8 | 7u;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(GdiDesktopCapture, CopiesOpaqueAndClipsToTheSurface) {
  const PatternDevice source(6, 4);
  const struct {
    int width;
    int height;
  } surfaces[] = {{6, 4}, {3, 2}, {9, 7}, {2, 9}, {0, 0}};
  for (const auto& size : surfaces) {
    Bitmap32 surface(size.width, size.height);
    for (auto& pixel : surface.pixels()) pixel = Untouched;
    ASSERT_TRUE(copyDeviceOnto(source.dc(), 6, 4, surface));
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Pixel32 want = x < 6 && y < 4 ? PatternDevice::expected(x, y) : Untouched;
        ASSERT_EQ(surface.pixel(x, y), want)
            << size.width << "x" << size.height << " at " << x << "," << y;
      }
    }
  }
}

// A window of one colour in the screen's top left corner, shown above all others.
class ColouredWindow {
 public:
  explicit ColouredWindow(COLORREF colour) : brush_(::CreateSolidBrush(colour)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = brush_;
    windowClass.lpszClassName = L"GlimmerCaptureTest";
    ::RegisterClassW(&windowClass);
    window_ = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"GlimmerCaptureTest", L"",
                                WS_POPUP | WS_VISIBLE, 0, 0, Width, Height, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    ::UpdateWindow(window_);
  }
  ~ColouredWindow() {
    ::DestroyWindow(window_);
    ::UnregisterClassW(L"GlimmerCaptureTest", ::GetModuleHandleW(nullptr));
    ::DeleteObject(brush_);
  }
  static constexpr int Width = 32;
  static constexpr int Height = 24;

 private:
  HBRUSH brush_;
  HWND window_ = nullptr;
};

void pumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

// The screen's top left corner of the given size as it is now, or nothing when the screen cannot
// be read.
std::optional<Bitmap32> screenCorner(int width, int height) {
  Bitmap32 corner(width, height);
  HDC screen = ::GetDC(nullptr);
  const bool read = screen != nullptr && copyDeviceOnto(screen, width, height, corner);
  if (screen != nullptr) ::ReleaseDC(nullptr, screen);
  if (!read) return std::nullopt;
  return corner;
}

bool allPixelsAre(const Bitmap32& bitmap, Pixel32 colour) {
  return std::ranges::all_of(bitmap.pixels(), [&](Pixel32 pixel) { return pixel == colour; });
}

// The screen itself, with a window of a known colour on it: what the screen covers of the
// surface becomes the screen's pixels, the rest stays, and a second capture gives the first one's
// pixels (the saver's own window covers the screen by then).
TEST(GdiDesktopCapture, TheScreenIsCapturedOnceAndClipped) {
  constexpr Pixel32 Colour = 0xFFC81E3Cu;  // red 200, green 30, blue 60
  auto window = std::make_unique<ColouredWindow>(RGB(200, 30, 60));
  // The display draws the window on its own time, and not all at once: a screen read may come
  // while the window's pixels are on their way to the X server (seen as a last row still black
  // past its first pixels), so the wait is for every pixel of the window, not the first.
  std::optional<Bitmap32> shown;
  for (int tries = 0; tries < 100 && !(shown && allPixelsAre(*shown, Colour)); ++tries) {
    pumpMessages();
    ::Sleep(50);
    shown = screenCorner(ColouredWindow::Width, ColouredWindow::Height);
    if (!shown) break;
  }
  if (!shown) GTEST_SKIP() << "the screen cannot be read here (no display)";
  ASSERT_TRUE(allPixelsAre(*shown, Colour));

  const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  Bitmap32 surface(screenWidth + 3, ColouredWindow::Height);
  for (auto& pixel : surface.pixels()) pixel = Untouched;
  GdiDesktopCapture capture;
  capture.CaptureDesktop(surface);
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < ColouredWindow::Width; ++x) ASSERT_EQ(surface.pixel(x, y), Colour) << x;
    for (int x = 0; x < screenWidth; ++x) ASSERT_EQ(surface.pixel(x, y) >> 24, 0xFFu) << x;
    for (int x = screenWidth; x < surface.width(); ++x) ASSERT_EQ(surface.pixel(x, y), Untouched);
  }

  Bitmap32 again(surface.width(), surface.height());
  for (auto& pixel : again.pixels()) pixel = Untouched;
  window.reset();  // the screen changes: the window goes
  for (int tries = 0; tries < 100 && allPixelsAre(*screenCorner(1, 1), Colour); ++tries) {
    pumpMessages();
    ::Sleep(50);
  }
  capture.CaptureDesktop(again);
  EXPECT_TRUE(std::equal(again.pixels().begin(), again.pixels().end(), surface.pixels().begin()));
}

}  // namespace
}  // namespace glimmer::test

#endif
