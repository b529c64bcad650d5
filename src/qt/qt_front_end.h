#pragma once

#include <QEventLoop>
#include <QSocketNotifier>
#include <filesystem>
#include <memory>

#include "core/app/run_mode.h"
#include "core/app/saver_main.h"
#include "core/config/effect_preview.h"
#include "core/platform/system_tick_clock.h"
#include "core/platform/termination_signals.h"
#include "core/settings/file_settings_store.h"
#include "core/windows/playlist_editor.h"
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

// One run of the saver on Qt: the main window's logic with the Qt services it runs on, the main
// window placed for the role and the input filter. Needs a QApplication.
class QtFrontEnd {
 public:
  QtFrontEnd(RunMode mode, const std::filesystem::path& saverFile);
  ~QtFrontEnd();
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // A termination signal closes the saver the normal way (its temporary files go) at the next
  // event; the signals must outlive this object.
  void closeOnTermination(const TerminationSignals& stopSignals);

  // Window creation in the role, then the window on screen. False when the run must end at once
  // (also when the window to draw into does not exist).
  bool start();
  // Runs the event loop until the main window has been destroyed.
  void runUntilClosed();
  // The exit status of a run whose start failed: 1 when the package could not be used (a box
  // told the user, or only standard error where a host started the run) or another error was
  // shown, else 0 (a presentation the package forbids ends silently).
  int failedStartStatus() const {
    return messages_.errorShown() || saver_.packageUnusable() ? 1 : 0;
  }

  QtSaverWindow& window() { return window_; }
  TSSWindow& saver() { return saver_; }
  EffectPreview* effectPreview() { return effectPreview_.get(); }
  const WindowLayout& layout() const { return layout_; }

 private:
  void wireWindowHandlers();
  void holdMediaUntilFirstPicture();
  // The configuration dialog shaped for the package, bound to the settings panel, its preview on.
  void prepareConfigurationDialog();
  void terminate();
  void retryTermination();
  bool onlyOwnLoopRunning() const;

  RunMode mode_;
  WindowLayout layout_;
  // Declared before the window: it must outlive the native window it adopts.
  std::unique_ptr<ForeignParent> foreignParent_;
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
  TSSWindow saver_;
  SaverInputFilter filter_;
  std::unique_ptr<FirstPaintWatch> firstPaint_;
  QEventLoop* loop_ = nullptr;
  std::unique_ptr<QSocketNotifier> terminationNotifier_;
  bool terminationRequested_ = false;
  bool started_ = false;
  // The configuration dialog's links; the website link keeps the scheme a click gave it.
  std::string websiteUrl_;
  std::string bannerUrl_;
  // Destroyed first: it waits for its transition, which paints into the window.
  std::unique_ptr<EffectPreview> effectPreview_;
  // The playlist editor's sound preview, made at the editor's first showing.
  std::unique_ptr<MediaPlayer> previewPlayer_;
  std::unique_ptr<PlaylistEditor> playlistEditor_;
};

}  // namespace glimmer
