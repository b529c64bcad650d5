#pragma once

#include <windows.h>

#include "core/graphics/bitmap32.h"
#include "core/windows/exit_banner_window.h"
#include "win32/handler_window.h"
#include "win32/message_pump.h"

namespace glimmer {

// The exit banner: a borderless top-most popup the size of its picture, with the close mark near
// its top right corner. A click (press and release on the same part) goes to the core's rules,
// which close it.
class TExitWindow {
 public:
  TExitWindow(const Bitmap32& picture, const ExitBannerGeometry& geometry,
              ExitBannerClicks& clicks);
  ~TExitWindow();
  TExitWindow(const TExitWindow&) = delete;
  TExitWindow& operator=(const TExitWindow&) = delete;

  HWND handle() const { return window_.handle(); }
  bool closed() const { return closed_; }
  // Closes the window as its close mark does.
  void close();

  // What the window shows: the picture over a white face with a black outline, which shows
  // where the picture is transparent (the close mark is drawn over it).
  const Bitmap32& face() const { return face_; }

 private:
  enum class Part { None, Banner, CloseMark };

  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  Part partAt(POINT point) const;
  void paint();
  void addCloseHint();

  Bitmap32 face_;
  Rect closeMark_;
  ExitBannerClicks& clicks_;
  HandlerWindow window_;
  HWND hint_ = nullptr;
  Part pressed_ = Part::None;
  bool closed_ = false;
};

// DisplayExitBanner's window on Win32: shown modally through the UI thread's message loop, so
// the run goes on until the banner has closed.
class Win32ExitBannerWindow final : public ExitBannerWindow {
 public:
  explicit Win32ExitBannerWindow(MessagePump& pump) : pump_(pump) {}

  void showModal(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                 ExitBannerClicks& clicks) override;
  // Closes the banner while it is shown (the program is asked to end); otherwise nothing.
  void close();

 private:
  MessagePump& pump_;
  TExitWindow* shown_ = nullptr;
};

}  // namespace glimmer
