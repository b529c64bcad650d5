#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/finish_screen_saver.h"
#include "core/app/input_filter.h"
#include "core/app/run_mode.h"
#include "core/app/saver_services.h"
#include "core/app/window/flash_failures.h"
#include "core/app/window/image_control.h"
#include "core/app/window/item_players.h"
#include "core/app/window/item_presenter.h"
#include "core/app/window/presentation_toolbar.h"
#include "core/app/window/saver_shutdown.h"
#include "core/app/window/slideshow_clock.h"
#include "core/graphics/bitmap32.h"
#include "core/package/saver_package.h"
#include "core/platform/screen_saver_host.h"
#include "core/settings/saver_settings.h"
#include "core/settings/settings_panel.h"
#include "core/slideshow/background.h"
#include "core/slideshow/item_composer.h"
#include "core/slideshow/item_sequencer.h"
#include "core/windows/exit_banner_window.h"

namespace glimmer {

// The main window: the program's steps under their own names, each handing its work to the
// collaborator of that concern (the slideshow clock, the item presenter, the presentation
// toolbar, the item players, the shutdown). Front ends create it, forward their events to its
// handlers and implement the services it runs on. Everything here runs on the UI thread.
class TSSWindow final : private FinishActions {
 public:
  TSSWindow(SaverServices services, RunMode mode, std::filesystem::path saverFile);
  ~TSSWindow() override;
  TSSWindow(const TSSWindow&) = delete;
  TSSWindow& operator=(const TSSWindow&) = delete;

  // Window creation in the run's role. False when the application must terminate at once (a
  // damaged package has been reported, a presentation the package forbids, the password role).
  bool FormCreate();
  // The window is on screen: the cursor's position becomes the reference of the movement test.
  void FormShow();

  // The application-wide input filter; installed only in the full-screen and presentation roles
  // and removed when the window hides.
  void DeactivateScrSaver(const InputEvent& event);
  bool inputFilterInstalled() const { return filterInstalled_; }

  // Closes the main window from any source: input, the toolbar, the window manager's close box,
  // the configuration dialog's Close button. Runs FormClose once, then destroys the window.
  void Close();
  bool closing() const { return closed_; }
  // A monitor was added or removed while the slideshow runs.
  void MonitorsChanged();

  // The program's steps.
  bool ReadData(bool configurationForm);
  void LoadImage(std::int32_t index, bool desktopStart);
  void LoadPreviewImage();
  // The preview picture of the package, if it has one that decodes.
  std::optional<Bitmap32> ReadPreviewImage();
  // The size of a host's preview window (the Windows display settings).
  static constexpr int StandardPreviewWidth = 152;
  static constexpr int StandardPreviewHeight = 112;
  // A preview played as a small slideshow, since its window is larger than the picture.
  bool LivePreview() const { return LivePreview_; }
  // Either kind of preview: in a host's window, for a look only.
  bool inPreviewWindow() const { return PreviewMode_ || LivePreview_; }
  // The window's client area changed size (a resized window, a new screen mode): the scene is
  // laid out again for it, as for a new screen: the background, the placement of the item on
  // screen, and every composition after. A transition or a movie on screen finishes first.
  void ScreenResized();
  void ChooseNextCounter();
  void TimerTimer();
  void RestartTimer();
  void FinishScreenSaver(bool end);
  void SetCursorVisible(bool visible);
  void SetCurrentImageAsWallpaper();
  // The web banner of the configuration panel, loaded by ReadData in its configuration form.
  void LoadBannerImage();
  const std::optional<Bitmap32>& webBanner() const { return webBanner_; }
  void imgBannerClick();

  // The presentation toolbar and its timer; the minimise event.
  void ActPlayExecute();
  void ActPauseExecute();
  void ActBackExecute();
  void ActNextExecute();
  void ActCloseExecute();
  void PresPanelHideTimerTimer();
  void ApplicationEventsMinimize();

  // The package or its stored settings could not be used: the run ends with status 1.
  bool packageUnusable() const { return packageUnusable_; }

  // The run's state, as the system names it.
  const RunMode& runMode() const { return mode_; }
  bool SaverActive() const { return SaverActive_; }
  bool PreviewMode() const { return PreviewMode_; }
  bool PresentationMode() const { return PresentationMode_; }
  bool PresentationPlaying() const { return toolbar_.PresentationPlaying(); }
  bool HookSuspended() const { return HookSuspended_; }
  bool CursorShown() const { return CursorShown_; }
  bool SecondMonitorOn() const { return presenter_.SecondMonitorOn(); }
  bool MonitorToggle() const { return presenter_.MonitorToggle(); }
  bool VideoPlaying() const { return players_.VideoPlaying(); }
  bool FlashShowing() const { return players_.FlashShowing(); }
  const std::string& ExitUrl() const { return ExitUrl_; }
  Point referencePoint() const { return referencePoint_; }

  const std::optional<SaverPackage>& package() const { return package_; }
  const SettingsPanel& panel() const { return panel_; }
  SettingsPanel& panel() { return panel_; }
  const ItemSequencer* sequencer() const { return sequencer_.get(); }
  const ItemComposer* composer() const { return composer_.get(); }
  const SaverTimer& slideshowTimer() const { return clock_.timer(); }
  const ImageControl& image() const { return presenter_.image(); }
  // The flags the slideshow shares with its transitions.
  const TransitionControl& transitionControl() const { return presenter_.transitions(); }
  bool transitionRunning() const { return presenter_.transitionRunning(); }
  // Tells a running transition to stop without its last frame, as the finishing path does.
  void stopTransitionForClose() { presenter_.stopTransitionForClose(); }

 private:
  // FinishActions
  void Suspend() override;
  void Resume() override;
  bool passwordAccepted() override;
  void StopGif() override;
  void stopVideo() override;
  void stopMusic() override;
  void stopEnterSound() override;
  void closeMainWindow() override;

  void FormClose();
  void FormDestroy();

  // Start-up.
  void readPackage(bool configurationForm);
  bool startSlideshow();
  void showFirstItem();
  void readBackground();
  void readLogo();
  void setUpMusic(const EffectiveExtras& settings);
  void reportUnusablePackage(std::string_view reason);

  // Showing items.
  int itemCount() const;
  SlideshowMoment slideshowMoment() const;
  bool presentationPaused() const;
  void showDesktopPass(std::int32_t index);
  void relayOut();
  void prepareNextItem();
  ComposedItem composeForScreen(std::int32_t index, bool now = false);
  void loadGifOf(ComposedItem& composed);
  bool previewWindowTakesSlideshow(const std::optional<Bitmap32>& picture) const;
  void showMovieItem(ComposedItem& composed, std::int32_t index);
  // Tells, once a run, what failed when the temporary folder could not take the saver's files.
  // True when there was such a failure.
  bool tellTempFolderTrouble();
  bool startVideo(const ComposedItem& composed, std::int32_t index);
  bool startFlash(const ComposedItem& composed, std::int32_t index);
  bool isFlashItem(std::int32_t index) const;
  void flashStopped(FlashEnd end);

  // Input.
  InputFilterState filterState() const;
  void applyInputDecision(const InputDecision& decision, const InputEvent& event);

  // Closing.
  ClosingRun closingRun();
  void releaseSlideshow();
  void DisplayExitBanner();
  void showExitBanner(const SaverPackage& package);

  static int randomNumber(int n);

  SaverServices services_;
  LinuxScreenSaverHost linuxHost_;
  ScreenSaverHost* host_;
  NoExitBannerWindow noExitBannerWindow_;
  ExitBannerWindow* exitBannerWindow_;
  RunMode mode_;
  std::filesystem::path saverFile_;
  std::string tempFolder_;
  std::string applicationTitle_;

  std::optional<SaverPackage> package_;
  SettingsPanel panel_;
  BackgroundState background_;
  std::optional<Bitmap32> LogoBitmap;
  std::optional<Bitmap32> webBanner_;
  std::unique_ptr<ItemSequencer> sequencer_;
  std::unique_ptr<ItemComposer> composer_;

  // The slideshow timer is made before the toolbar's: timers due at one moment fire in the order
  // they were made.
  SlideshowClock clock_;
  PresentationToolbar toolbar_;
  ItemPlayers players_;
  FlashFailures flashFailures_{services_.events};
  ItemPresenter presenter_;
  SaverShutdown shutdown_;

  bool SaverActive_ = false;
  bool PreviewMode_ = false;
  bool LivePreview_ = false;
  bool PresentationMode_ = false;
  bool HookSuspended_ = false;
  bool CursorShown_ = false;
  std::string ExitUrl_;
  Point referencePoint_;
  bool filterInstalled_ = false;
  bool closed_ = false;
  bool ExitBannerShown_ = false;
  bool tempFolderTroubleTold_ = false;
  // The last LoadImage found its movie still being written (see ComposedItem::deferred).
  bool itemDeferred_ = false;
  // A resize came while a transition drew: the scene is laid out again once it has ended.
  bool relayoutPending_ = false;
  // The next item is prepared on a worker once the transition on screen has ended.
  bool nextItemPending_ = false;
  bool packageUnusable_ = false;
};

}  // namespace glimmer
