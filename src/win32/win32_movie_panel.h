#pragma once

#include <windows.h>

#include "core/platform/movie_panel.h"

namespace glimmer {

// The movie panel of the main window: a borderless black child window, hidden until a movie
// starts, into which a video device draws. Disabled, it is transparent to the mouse, so the
// main window (and its exit rules) gets the input over the movie.
class Win32MoviePanel final : public MoviePanel {
 public:
  // Made as a hidden child of `parent`, which takes it along when it is destroyed.
  explicit Win32MoviePanel(HWND parent);
  ~Win32MoviePanel() override;
  Win32MoviePanel(const Win32MoviePanel&) = delete;
  Win32MoviePanel& operator=(const Win32MoviePanel&) = delete;

  void setBounds(int left, int top, int width, int height) override;
  void show() override;
  void hide() override;
  void setEnabled(bool enabled) override;

  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace glimmer
