#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/run_mode.h"
#include "core/app/saver_main.h"
#include "core/frontend/window_placement.h"
#include "core/platform/system_tick_clock.h"
#include "core/system/termination_signals.h"
#include "core/windows/playlist_editor.h"
#include "win32/message_pump.h"
#include "win32/saver_input_filter.h"
#include "win32/saver_instance_lock.h"
#include "win32/win32_exit_window.h"
#include "win32/win32_message_boxes.h"
#include "win32/win32_saver_window.h"
#include "win32/win32_screen_saver_host.h"
#include "win32/win32_services.h"
#include "win32/win32_taskbar.h"
#include "win32/win32_timer_factory.h"
#include "win32/win32_ui_dispatcher.h"

namespace glimmer {

// One run of the saver on Win32: the main window's logic with the Windows services it runs on,
// the main window placed for the role and the input filter in the message loop. Runs on the
// thread that creates it, which becomes the UI thread.
class Win32FrontEnd {
 public:
  Win32FrontEnd(RunMode mode, const std::filesystem::path& saverFile);
  ~Win32FrontEnd();
  Win32FrontEnd(const Win32FrontEnd&) = delete;
  Win32FrontEnd& operator=(const Win32FrontEnd&) = delete;

  // A termination request (a console control event) closes the saver the normal way; the
  // signals must outlive this object.
  void closeOnTermination(const TerminationSignals& stopSignals);

  // Window creation in the role, then the window on screen. False when the run must end at once
  // (also when the window to draw into does not exist).
  bool start();
  // Runs the message loop until the main window has been destroyed.
  void runUntilClosed();
  // The exit status of a run whose start failed: 1 when the package could not be used (a box
  // told the user, or only standard error where a host started the run) or another error was
  // shown, else 0 (a presentation the package forbids ends silently, the password role).
  int failedStartStatus() const {
    return messages_.errorShown() || saver_.packageUnusable() ? 1 : 0;
  }

  // The configuration dialog's About and playlist editor buttons: each window is modal over
  // `owner`. The playlist editor and its preview player are made once and live as long as the
  // run, so a preview plays on after the editor closes.
  void showAboutWindow(HWND owner);
  void showPlaylistEditor(HWND owner);

  Win32SaverWindow& window() { return window_; }
  TSSWindow& saver() { return saver_; }
  const WindowLayout& layout() const { return layout_; }

 private:
  void wireWindowHandlers();
  void prepareConfigurationDialog();
  bool dialogKey(const MSG& message);
  void terminate();

  RunMode mode_;
  WindowLayout layout_;
  MessagePump pump_;
  Win32SaverWindow window_;
  Win32TimerFactory timers_;
  Win32UiDispatcher ui_;
  SystemTickClock clock_;
  Win32MessageBoxes messages_;
  Win32PlatformServices platform_;
  Win32ScreenSaverHost host_;
  Win32Taskbar taskbar_;
  Win32ExitBannerWindow exitBanner_{pump_};
  // Destroyed before the services it runs on.
  TSSWindow saver_;
  SaverInputFilter filter_;
  std::unique_ptr<MediaPlayer> previewPlayer_;
  std::unique_ptr<PlaylistEditor> playlistEditor_;
  std::unique_ptr<TimerBackend> terminationWatch_;
  std::unique_ptr<SaverInstanceLock> instanceLock_;
  // The links of the configuration dialog's buttons; a website link keeps the scheme it gets.
  std::string websiteUrl_;
  std::string bannerUrl_;
  bool terminationRequested_ = false;
  bool started_ = false;
};

// The desktop as the layout needs it: the primary monitor, its work area, and the client size of
// a window that exists.
DesktopFacts systemDesktopFacts();

}  // namespace glimmer
