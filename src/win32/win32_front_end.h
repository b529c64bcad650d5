#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/run_mode.h"
#include "core/frontend/front_end_toolkit.h"
#include "core/frontend/main_window_events.h"
#include "core/frontend/main_window_run.h"
#include "core/frontend/window_placement.h"
#include "core/platform/system_tick_clock.h"
#include "core/system/termination_signals.h"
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

// One run of the saver on Win32: the Windows services the run's logic runs on, the main window
// placed for the role and the input filter in the message loop. Runs on the thread that creates
// it, which becomes the UI thread.
class Win32FrontEnd final : private FrontEndToolkit {
 public:
  Win32FrontEnd(RunMode mode, const std::filesystem::path& saverFile);
  ~Win32FrontEnd();
  Win32FrontEnd(const Win32FrontEnd&) = delete;
  Win32FrontEnd& operator=(const Win32FrontEnd&) = delete;

  // A termination request (a console control event) closes the saver the normal way; the
  // signals must outlive this object.
  void closeOnTermination(const TerminationSignals& stopSignals);

  // See MainWindowRun::start.
  bool start() { return run_.start(); }
  // Runs the message loop until the main window has been destroyed.
  void runUntilClosed();
  int failedStartStatus() const { return run_.failedStartStatus(messages_.errorShown()); }

  // The configuration dialog's About and playlist editor buttons: each window is modal over
  // `owner`.
  void showAboutWindow(HWND owner);
  void showPlaylistEditor(HWND owner);

  Win32SaverWindow& window() { return window_; }
  TSSWindow& saver() { return run_.saver(); }
  const WindowLayout& layout() const { return layout_; }

 private:
  // FrontEndToolkit
  bool prepareMainWindow(const WindowLayout& layout) override;
  int systemMonitorCount() const override;
  void prepareConfigurationDialog(const ConfigurationDialogSetup& setup) override;
  void showMainWindow(const WindowLayout& layout) override;
  void runEventStep(const std::function<void()>& step) override;

  bool dialogKey(const MSG& message);
  void terminate();

  RunMode mode_;
  WindowLayout layout_;
  MessagePump pump_;
  MainWindowEventRelay windowEvents_;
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
  MainWindowRun run_;
  SaverInputFilter filter_;
  std::unique_ptr<TimerBackend> terminationWatch_;
  std::unique_ptr<SaverInstanceLock> instanceLock_;
};

// The desktop as the layout needs it: the primary monitor, its work area, and the client size of
// a window that exists.
DesktopFacts systemDesktopFacts();

}  // namespace glimmer
