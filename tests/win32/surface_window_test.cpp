#include "win32/surface_window.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

constexpr Pixel32 Red = 0xFFFF0000u;

Bitmap32 filled(int width, int height, Pixel32 color) {
  Bitmap32 bitmap(width, height);
  for (Pixel32& pixel : bitmap.pixels()) pixel = color;
  return bitmap;
}

// What is copied onto the window is what the window shows, opaque, and a capture reads it back;
// parts never drawn show the fill colour.
TEST(SurfaceWindow, ShowsWhatIsCopiedAndCapturesItBack) {
  SurfaceWindow window({WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {0, 0, 64, 48}}, L"surface");
  EXPECT_EQ(window.clientSize(), (Size{64, 48}));
  window.setFillColor(0x000000FFu);  // red as 0x00BBGGRR
  const Bitmap32 source = filled(10, 10, 0x0000FF00u);
  window.copyRect({4, 4, 14, 14}, source, {0, 0, 10, 10});

  const Bitmap32& shown = window.shown();
  EXPECT_EQ(shown.pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(shown.pixel(20, 20), Red);

  Bitmap32 captured(2, 2);
  window.captureRect({4, 4, 6, 6}, captured, {0, 0, 2, 2});
  EXPECT_EQ(captured.pixel(1, 1), 0xFF00FF00u);
}

// A window whose client area changes (a preview following its host) keeps what it showed and
// shows the fill colour in the new part.
TEST(SurfaceWindow, FollowsItsClientSize) {
  SurfaceWindow window({WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {0, 0, 20, 20}}, L"surface");
  window.setFillColor(0x000000FFu);
  const Bitmap32 source = filled(20, 20, 0xFF0000FFu);
  window.copyRect({0, 0, 20, 20}, source, {0, 0, 20, 20});
  ::MoveWindow(window.handle(), 0, 0, 40, 30, FALSE);
  const Bitmap32& shown = window.shown();
  ASSERT_EQ(shown.width(), 40);
  ASSERT_EQ(shown.height(), 30);
  EXPECT_EQ(shown.pixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ(shown.pixel(30, 25), Red);
}

}  // namespace
}  // namespace glimmer
