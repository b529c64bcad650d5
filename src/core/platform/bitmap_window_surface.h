#pragma once

#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"
#include "core/platform/window_surface.h"

namespace glimmer {

// A window surface held in memory: what the window shows is the bitmap. Every front end's
// surface is one (the Qt widget, the Win32 window, the headless screen, the tests' recording
// surface); a front end adds only how a changed rectangle of the pixels reaches its screen and,
// for a real window, the size the pixels follow.
//
// The pixels' alpha byte is left as composed: a screen shows no alpha, and the front ends show
// the pixels as RGB, so no pass over every changed pixel is spent on it. Whatever reads the
// pixels back (a capture, shown()) gets them opaque, as a screen is.
class BitmapWindowSurface : public WindowSurface {
 public:
  BitmapWindowSurface() = default;
  BitmapWindowSurface(int width, int height) : screen_(width, height) {}

  void captureRect(const Rect& surfaceRect, Bitmap32& picture, const Rect& pictureRect) override;
  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override;
  bool composeRect(const Rect& destinationRect, const FrameComposer& compose) override;

  // The colour of whatever has never been painted (opaque); until the first copy the whole
  // surface shows it.
  void setFillColor(Pixel32 color);
  // What the surface shows, at the window's current size, opaque.
  const Bitmap32& shown();
  // Whether anything has been copied or composed onto the surface yet.
  bool painted() const { return painted_; }

  Bitmap32& screen() { return screen_; }
  const Bitmap32& screen() const { return screen_; }

 protected:
  // The window's size in pixels now; the pixels follow it before every use, keeping what stays
  // on screen and showing the fill colour in what is new. Nothing: no window to follow.
  virtual std::optional<Size> windowPixelSize() { return std::nullopt; }
  // Memory for the pixels at a new window size; a front end may lend memory it shares with its
  // display, so that the display reads the pixels where they are composed.
  virtual Bitmap32 newPixels(Size size) { return Bitmap32(size.width, size.height); }
  // The pixels are about to be written: whoever still reads them (a display server) is done.
  virtual void beforeWrite() {}
  // `changed` (within the pixels, possibly empty) has new pixels: show it now.
  virtual void showChanged(const Rect& changed) { (void)changed; }

  // Brings the pixels to the window's size (see windowPixelSize).
  void followWindowSize();

 private:
  Bitmap32 screen_;
  Pixel32 fill_ = 0xFF000000u;
  bool painted_ = false;
};

}  // namespace glimmer
