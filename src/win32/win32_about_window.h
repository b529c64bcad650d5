#pragma once

#include <windows.h>

#include <string>

#include "core/events/saver_events.h"
#include "core/package/saver_strings.h"
#include "core/platform/shell.h"
#include "win32/gdi_handles.h"
#include "win32/handler_window.h"
#include "win32/message_pump.h"

namespace glimmer {

// The About window: the program's icon, the saver's name, its text in a read-only box that
// scrolls vertically when the text is taller than the box, and its link, cut at the link's
// greatest width and opened as stored.
class TAboutWindow {
 public:
  TAboutWindow(HWND owner, HICON programIcon, Shell& shell, SaverEvents& events);
  ~TAboutWindow();
  TAboutWindow(const TAboutWindow&) = delete;
  TAboutWindow& operator=(const TAboutWindow&) = delete;

  // Sets the package's texts anew, as each showing does.
  void FormShow(const TSCVarSizeInfo& strings);
  void LinkClick();

  HWND handle() const { return window_.handle(); }
  HWND title() const { return Title_; }
  HWND text() const { return Text_; }
  HWND link() const { return Link_; }
  HWND closeButton() const { return btnClose_; }
  bool closed() const { return closed_; }

 private:
  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void createControls(HICON programIcon);
  void showText(const std::wstring& text);
  void close();

  Shell& shell_;
  SaverEvents& events_;
  std::string website_;
  FontHandle font_;
  FontHandle titleFont_;
  FontHandle linkFont_;
  HandlerWindow window_;
  HWND Title_ = nullptr;
  HWND Text_ = nullptr;
  HWND Link_ = nullptr;
  HWND btnClose_ = nullptr;
  bool closed_ = false;
};

// The first icon stored in the program's own file; none when it has no icon.
IconHandle firstProgramIcon();

// btnAboutClick: shows the About window modally over `owner` with the package's texts, through
// the UI thread's message loop.
void showAboutWindow(HWND owner, const TSCVarSizeInfo& strings, Shell& shell, SaverEvents& events,
                     MessagePump& pump);

}  // namespace glimmer
