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
#include "core/graphics/bitmap32.h"
#include "core/package/saver_package.h"
#include "core/platform/screen_saver_host.h"
#include "core/settings/settings_panel.h"
#include "core/slideshow/background.h"
#include "core/slideshow/item_composer.h"
#include "core/slideshow/item_sequencer.h"
#include "core/transitions/transition_control.h"

namespace glimmer {

// The bitmap of an image control and the surface that shows it. Writing the bitmap does not
// change the screen; Repaint does.
struct ImageControl {
  Bitmap32 bitmap;
  WindowSurface* surface = nullptr;
  void Repaint();
};

// The main window's logic: start-up in each role, the slideshow and its timers, the input filter,
// the presentation toolbar, the preview, the wallpaper key and the shutdown. Front ends create
// it, forward their events to its handlers and implement the services it runs on. Everything
// here runs on the UI thread.
class TSSWindow final : private FinishActions {
 public:
  TSSWindow(SaverServices services, RunMode mode, std::filesystem::path saverFile);
  ~TSSWindow() override;
  TSSWindow(const TSSWindow&) = delete;
  TSSWindow& operator=(const TSSWindow&) = delete;

  // The system's screen-saver host; the Linux one (no-ops) unless a front end sets another
  // before FormCreate.
  void setScreenSaverHost(ScreenSaverHost& host) { host_ = &host; }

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

  // The program's steps.
  bool ReadData(bool configurationForm);
  void LoadImage(std::int32_t index, bool desktopStart);
  void LoadPreviewImage();
  void ChooseNextCounter();
  void TimerTimer();
  void RestartTimer();
  void FinishScreenSaver(bool end);
  void SetCursorVisible(bool visible);
  void SetCurrentImageAsWallpaper();

  // The presentation toolbar and its timer; the minimise event.
  void ActPlayExecute();
  void ActPauseExecute();
  void ActBackExecute();
  void ActNextExecute();
  void ActCloseExecute();
  void PresPanelHideTimerTimer();
  void ApplicationEventsMinimize();

  // Run-mode flags.
  const RunMode& runMode() const { return mode_; }
  bool SaverActive = false;
  bool PreviewMode = false;
  bool PresentationMode = false;
  bool PresentationPlaying = true;
  bool HookSuspended = false;
  bool CursorShown = false;
  bool SecondMonitorOn = false;

  // Slideshow state read by other parts and by tests.
  bool VideoPlaying = false;
  bool FlashShowing = false;
  bool MonitorToggle = false;
  std::string ExitUrl;
  Point referencePoint;

  const std::optional<SaverPackage>& package() const { return package_; }
  const SettingsPanel& panel() const { return panel_; }
  SettingsPanel& panel() { return panel_; }
  const ItemSequencer* sequencer() const { return sequencer_.get(); }
  const ItemComposer* composer() const { return composer_.get(); }
  const SaverTimer& slideshowTimer() const { return *Timer_; }
  const ImageControl& image() const { return Image32_; }
  // The flags the slideshow shares with its transitions.
  const TransitionControl& transitionControl() const { return transitions_; }
  bool transitionRunning() const { return transitions_.TransRunning.load(); }
  // Tells a running transition to stop without its last frame, as the finishing path does.
  void stopTransitionForClose();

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
  void openMirrorWindow();
  void showFirstItem();
  void armStartTimer();
  void placePresPanel();
  void readBackground();
  void readLogo();
  void pickOneMelody();

  // Timing.
  int itemCount() const;
  std::uint32_t itemIntervalMs() const;
  void setTimerIntervalForItem();
  bool loneFlashItem() const;

  // Showing items.
  void showDesktopPass(std::int32_t index);
  void showMovieItem(ComposedItem& composed, std::int32_t index);
  void showComposed(ComposedItem& composed, std::int32_t index);
  ImageControl& chooseMonitor();
  void paintDirectly(const Bitmap32& picture);
  void startItemTransition(const ComposedItem& composed, ImageControl& target);
  void showPreviewPicture(const Bitmap32& picture);
  void drawNote(std::string_view text, int line);

  // Animated GIF, Flash, video and sound players.
  void AnimateGif();
  void CloseAndStopFlash();
  void LoadEnterSound(std::int32_t index);

  // Input and the presentation toolbar.
  InputFilterState filterState() const;
  void applyInputDecision(const InputDecision& decision, const InputEvent& event);
  void showPresPanel();
  Rect presPanelBounds() const;
  void skipRunningTransition();

  // Closing.
  void deleteDataFile();
  void releaseHost();
  void deleteBuiltInMelodyFile();
  void openExitLink();
  void saveSettings();
  void releaseSlideshow();
  void DisplayExitBanner();

  static int randomNumber(int n);

  SaverServices services_;
  TransitionControl transitions_;
  LinuxScreenSaverHost linuxHost_;
  ScreenSaverHost* host_ = &linuxHost_;
  RunMode mode_;
  std::filesystem::path saverFile_;
  std::string tempFolder_;
  std::string applicationTitle_;

  std::optional<SaverPackage> package_;
  SettingsPanel panel_;
  BackgroundState background_;
  std::optional<Bitmap32> LogoBitmap;
  std::unique_ptr<ItemSequencer> sequencer_;
  std::unique_ptr<ItemComposer> composer_;

  ImageControl Image32_;
  ImageControl mirrorImage_;

  std::unique_ptr<SaverTimer> Timer_;
  std::unique_ptr<SaverTimer> PresPanelHideTimer_;

  bool filterInstalled_ = false;
  bool closed_ = false;
  std::int32_t CurrentMelody = -1;
};

}  // namespace glimmer
