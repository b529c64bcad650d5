#pragma once

#include <QEventLoop>
#include <QSocketNotifier>
#include <filesystem>
#include <memory>

#include "core/app/run_mode.h"
#include "core/frontend/front_end_toolkit.h"
#include "core/frontend/main_window_events.h"
#include "core/frontend/main_window_run.h"
#include "core/platform/system_tick_clock.h"
#include "core/settings/file_settings_store.h"
#include "core/system/termination_signals.h"
#include "qt/exit_window.h"
#include "qt/first_paint_watch.h"
#include "qt/flash_plugin_loader.h"
#include "qt/foreign_parent.h"
#include "qt/linux_desktop_wallpaper.h"
#include "qt/linux_shell.h"
#include "qt/qt_desktop_capture.h"
#include "qt/qt_media_players.h"
#include "qt/qt_message_boxes.h"
#include "qt/qt_movie_panel.h"
#include "qt/qt_saver_window.h"
#include "qt/qt_timer_factory.h"
#include "qt/qt_ui_dispatcher.h"
#include "qt/saver_input_filter.h"
#include "qt/window_layout.h"

namespace glimmer {

// One run of the saver on Qt: the Qt services the run's logic runs on, the main window placed for
// the role and the input filter. Needs a QApplication.
class QtFrontEnd final : private FrontEndToolkit {
 public:
  QtFrontEnd(RunMode mode, const std::filesystem::path& saverFile);
  ~QtFrontEnd();
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // A termination signal closes the saver the normal way (its temporary files go) at the next
  // event; the signals must outlive this object.
  void closeOnTermination(const TerminationSignals& stopSignals);

  // See MainWindowRun::start.
  bool start() { return run_.start(); }
  // Runs the event loop until the main window has been destroyed.
  void runUntilClosed();
  int failedStartStatus() const { return run_.failedStartStatus(messages_.errorShown()); }

  QtSaverWindow& window() { return window_; }
  TSSWindow& saver() { return run_.saver(); }
  const WindowLayout& layout() const { return layout_; }

 private:
  // FrontEndToolkit
  bool prepareMainWindow(const WindowLayout& layout) override;
  int systemMonitorCount() const override;
  void prepareConfigurationDialog(const ConfigurationDialogSetup& setup) override;
  void showMainWindow(const WindowLayout& layout) override;
  void runEventStep(const std::function<void()>& step) override;
  void mainWindowDestroyed() override;

  void holdMediaUntilFirstPicture();
  void terminate();
  void retryTermination();
  bool onlyOwnLoopRunning() const;

  WindowLayout layout_;
  // Declared before the window: it must outlive the native window it adopts.
  std::unique_ptr<ForeignParent> foreignParent_;
  MainWindowEventRelay windowEvents_;
  QtSaverWindow window_;
  QtTimerFactory timers_;
  QtUiDispatcher ui_;
  SystemTickClock clock_;
  QtMessageBoxes messages_;
  FileSettingsStore settings_;
  QtDesktopCapture desktop_;
  LinuxShell shell_;
  LinuxDesktopWallpaper wallpaper_;
  QtMediaPlayers media_;
  QtMoviePanel moviePanel_;
  QtExitBannerWindow exitBanner_;
  QtFlashPlayers flash_;
  // Destroyed before the services it runs on.
  MainWindowRun run_;
  SaverInputFilter filter_;
  std::unique_ptr<FirstPaintWatch> firstPaint_;
  QEventLoop* loop_ = nullptr;
  std::unique_ptr<QSocketNotifier> terminationNotifier_;
};

}  // namespace glimmer
