#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"
#include "core/platform/window_surface.h"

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
// window. What the window shows is kept in a bitmap the size of the client area; a copy onto
// the surface is drawn at once, and a repaint draws the bitmap again. Messages the window does
// not handle itself go to `onMessage` first, then to the system's default handling.
class SurfaceWindow final : public WindowSurface {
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

  // What the window shows now (the client area's size).
  const Bitmap32& shown();

  // WindowSurface
  void captureRect(const Rect& surfaceRect, Bitmap32& picture, const Rect& pictureRect) override;
  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override;
  bool composeRect(const Rect& destinationRect, const FrameComposer& compose) override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void followClientSize();
  // After pixels of destinationRect changed: the change is drawn now. The alpha byte is left as
  // composed: a 32-bit BI_RGB blit ignores it, so no pass over every changed pixel is spent on
  // it; whatever reads the picture back (a capture, shown()) gets it opaque, as a screen is.
  void showChanged(const Rect& destinationRect);
  void paint();
  void drawPart(HDC context, const Rect& part);

  HWND window_ = nullptr;
  Bitmap32 screen_;
  std::uint32_t fill_ = 0;
  bool painted_ = false;
  bool picture_ = true;
  bool cursorHidden_ = false;
};

}  // namespace glimmer
