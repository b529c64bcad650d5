#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// How a surface window is made: its styles, its parent or owner and its client area (in screen
// pixels for a top-level window, in the parent's client pixels for a child).
struct SurfaceWindowStyle {
  DWORD style = WS_POPUP;
  DWORD extendedStyle = 0;
  HWND parent = nullptr;
  Rect client;
};

// A window whose client area shows a 32-bit picture: the slideshow's main window and the mirror
// window. What the window shows is the in-memory surface's pixels, the size of the client area;
// a changed rectangle is drawn at once straight from them, and a repaint draws them again. Messages
// the window does not handle itself go to `onMessage` first, then to the system's default handling.
class SurfaceWindow final : public BitmapWindowSurface {
 public:
  explicit SurfaceWindow(const SurfaceWindowStyle& style, const wchar_t* title);
  ~SurfaceWindow() override;
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  // Gives a result to end a message's handling, nothing to let the default handling run.
  std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> onMessage;

  HWND handle() const { return window_; }
  bool exists() const { return window_ != nullptr; }
  Size clientSize() const;

  // Where nothing has been drawn yet; 0x00BBGGRR.
  void setFillColor(std::uint32_t colorRef);
  // The dialog look: the system's face colour instead of the picture.
  void showPicture(bool picture) { picture_ = picture; }
  void hideCursor(bool hidden) { cursorHidden_ = hidden; }
  void destroy();

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  // A window that is gone keeps its last size, so late copies still land in the pixels.
  std::optional<Size> windowPixelSize() override;
  // Drawn with a 32-bit BI_RGB blit, which ignores the alpha byte.
  void showChanged(const Rect& changed) override;
  void paint();
  void drawPart(HDC context, const Rect& part);

  HWND window_ = nullptr;
  bool picture_ = true;
  bool cursorHidden_ = false;
};

}  // namespace glimmer
