#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/run_mode.h"
#include "core/app/saver_main.h"
#include "core/app/saver_services.h"
#include "core/frontend/front_end_toolkit.h"
#include "core/frontend/main_window_events.h"
#include "core/frontend/window_placement.h"
#include "core/windows/playlist_editor.h"

namespace glimmer {

// One run of the saver in any front end: the main window's logic on the services it is given,
// the order of the start (the window placed, window creation, the configuration dialog prepared,
// the window shown), the main window's events routed to their steps, and the configuration
// dialog's buttons. The toolkit's part is the front end's (FrontEndToolkit).
class MainWindowRun final : private MainWindowEvents {
 public:
  // `relay` carries the events of the main window, which is made before this, for as long as
  // this lives. The services and the toolkit outlive this.
  MainWindowRun(SaverServices services, RunMode mode, std::filesystem::path saverFile,
                WindowLayout layout, FrontEndToolkit& toolkit, MainWindowEventRelay& relay);
  ~MainWindowRun();
  MainWindowRun(const MainWindowRun&) = delete;
  MainWindowRun& operator=(const MainWindowRun&) = delete;

  // Window creation in the role, then the window on screen. False when the run must end at once
  // (also when the window to draw into does not exist).
  bool start();
  // Window creation has succeeded.
  bool started() const { return started_; }
  // A request from outside to end the run; during window creation start() closes as soon as it
  // is done.
  void requestTermination() { terminationRequested_ = true; }
  bool terminationRequested() const { return terminationRequested_; }
  // The exit status of a run whose start failed: 1 when the package could not be used (a box
  // told the user, or only standard error where a host started the run) or another error was
  // shown (`errorShown`), else 0 (a presentation the package forbids ends silently, the
  // password role).
  int failedStartStatus(bool errorShown) const;

  // The configuration dialog's Website button and web banner: their links, checked, to the shell.
  void openWebsite();
  void openBannerLink();
  // The playlist editor of the configuration dialog, with its sound preview player: made at its
  // first showing and kept for the run, so a preview plays on after the editor's window closes.
  PlaylistEditor& playlistEditor();

  TSSWindow& saver() { return saver_; }
  const TSSWindow& saver() const { return saver_; }
  const WindowLayout& layout() const { return layout_; }
  const RunMode& mode() const { return mode_; }

 private:
  // MainWindowEvents: each runs from a toolkit's event.
  void action(PresAction action) override;
  void closeRequested() override;
  void minimized() override;
  void resized() override;
  void monitorsChanged() override;
  void parentGone() override;
  void destroyed() override;

  void prepareConfigurationDialog();

  SaverServices services_;
  RunMode mode_;
  WindowLayout layout_;
  FrontEndToolkit& toolkit_;
  MainWindowEventRelay& relay_;
  // The configuration dialog's links; the website link keeps the scheme a click gave it.
  std::string websiteUrl_;
  std::string bannerUrl_;
  bool started_ = false;
  bool terminationRequested_ = false;
  TSSWindow saver_;
  std::unique_ptr<MediaPlayer> previewPlayer_;
  std::unique_ptr<PlaylistEditor> playlistEditor_;
};

}  // namespace glimmer
