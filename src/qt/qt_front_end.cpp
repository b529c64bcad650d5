#include "qt/qt_front_end.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <utility>

#include "core/app/front_end_support.h"
#include "core/app/skipped_item_report.h"
#include "core/config/config_links.h"
#include "core/config/config_preparation.h"
#include "core/frontend/event_boundary.h"
#include "core/transitions/effect_registry.h"
#include "qt/about_window.h"
#include "qt/playlist_window.h"

namespace glimmer {
namespace {

constexpr int TerminationRetryMs = 10;
// How long media wait for the first picture once the window is shown, when no paint comes.
constexpr std::chrono::milliseconds MediaHoldLimit{500};

}  // namespace

QtFrontEnd::QtFrontEnd(RunMode mode, const std::filesystem::path& saverFile)
    : mode_(std::move(mode)),
      layout_(layoutForRole(mode_)),
      settings_(FileSettingsStore::defaultFolder()),
      moviePanel_(window_),
      flash_(moviePanel_),
      saver_(SaverServices{.window = window_,
                           .timers = timers_,
                           .ui = ui_,
                           .clock = clock_,
                           .messages = messages_,
                           .settings = settings_,
                           .desktop = desktop_,
                           .shell = shell_,
                           .wallpaper = wallpaper_,
                           .events = skippedItemsToStandardError(),
                           .media = media_,
                           .moviePanel = moviePanel_,
                           .flash = flash_},
             mode_, saverFile),
      filter_(saver_) {
  // Only a window the saver lives in is watched; a dialog's owner may come and go.
  if (layout_.placement == WindowPlacement::Embedded && layout_.parentWindow) {
    foreignParent_ = std::make_unique<ForeignParent>(
        *layout_.parentWindow, [this] { runAtEventBoundary([this] { saver_.Close(); }); });
  }
  saver_.setExitBannerWindow(exitBanner_);
  wireWindowHandlers();
  holdMediaUntilFirstPicture();
}

QtFrontEnd::~QtFrontEnd() = default;

// The music (and an enter sound or a video item) asked for at the start plays once the first
// picture is on screen, and a movie coming next warms its player up only then: the media
// framework, the sound server and the web engine take longer to start than the picture takes to
// show.
void QtFrontEnd::holdMediaUntilFirstPicture() {
  media_.holdPlays();
  flash_.holdWarmUps();
  firstPaint_ = std::make_unique<FirstPaintWatch>(window_, MediaHoldLimit, [this] {
    media_.releasePlays();
    flash_.releaseWarmUps();
  });
}

void QtFrontEnd::wireWindowHandlers() {
  // Every handler runs from a Qt event.
  window_.handlers.action = [this](PresAction action) {
    runAtEventBoundary([&] { RunPresAction(saver_, action); });
  };
  window_.handlers.closeRequested = [this] { runAtEventBoundary([this] { saver_.Close(); }); };
  window_.handlers.minimized = [this] {
    runAtEventBoundary([this] { saver_.ApplicationEventsMinimize(); });
  };
  window_.handlers.resized = [this] {
    if (started_) runAtEventBoundary([this] { saver_.ScreenResized(); });
  };
  window_.handlers.monitorsChanged = [this] {
    runAtEventBoundary([this] { saver_.MonitorsChanged(); });
  };
  window_.handlers.destroyed = [this] {
    if (loop_ != nullptr) loop_->quit();
  };
}

void QtFrontEnd::closeOnTermination(const TerminationSignals& stopSignals) {
  terminationNotifier_ =
      std::make_unique<QSocketNotifier>(stopSignals.wakeDescriptor(), QSocketNotifier::Read);
  QObject::connect(terminationNotifier_.get(), &QSocketNotifier::activated, [this, &stopSignals] {
    stopSignals.drain();
    terminate();
  });
}

void QtFrontEnd::terminate() {
  terminationRequested_ = true;
  // A message box waits in its own event loop: it goes first, so the step that showed it ends.
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  // During window creation: start() closes as soon as it is done.
  if (!started_) return;
  if (!onlyOwnLoopRunning()) {
    // A step still on the stack finishes before the window goes; a transition stops first,
    // without its last frame, as when input ends the saver.
    saver_.stopTransitionForClose();
    retryTermination();
    return;
  }
  runAtEventBoundary([this] {
    if (!closeUnlessTransitionRuns(saver_)) retryTermination();
  });
}

void QtFrontEnd::retryTermination() {
  QTimer::singleShot(TerminationRetryMs, &window_, [this] { terminate(); });
}

// Only the run's own event loop is on the stack (or none, before it starts).
bool QtFrontEnd::onlyOwnLoopRunning() const {
  const int ownLevel = loop_ != nullptr ? 1 : 0;
  return QThread::currentThread()->loopLevel() <= ownLevel;
}

bool QtFrontEnd::start() {
  // A preview whose host window is gone would be an orphan nobody can see or end.
  if (layout_.placement == WindowPlacement::ParentGone) return false;
  applyLayout(window_, layout_, foreignParent_.get());
  if (!saver_.FormCreate()) return false;
  started_ = true;
  if (mode_.role == RunRole::Configuration) prepareConfigurationDialog();
  if (terminationRequested_) {
    saver_.Close();
    return true;
  }
  window_.retranslate();
  showForLayout(window_, layout_);
  saver_.FormShow();
  return true;
}

void QtFrontEnd::prepareConfigurationDialog() {
  ConfigurationPanel* panel = window_.configurationPanel();
  if (panel == nullptr || !saver_.package()) return;
  const SaverPackage& package = *saver_.package();
  websiteUrl_ = package.strings.WebsiteUrl;
  bannerUrl_ = package.strings.BannerUrl;
  // The dialog is a window of its own, but the choice of dual-monitor support is the system's.
  const int monitors = static_cast<int>(QGuiApplication::screens().size());
  panel->bind(saver_.panel(),
              PrepareConfigPanel(package.trailer, package.strings, monitors, saver_.panel()));
  panel->onWebsite = [this] {
    if (auto link = btnWebsiteClick(websiteUrl_)) shell_.openUrl(*link);
  };
  panel->onBannerClick = [this] {
    if (auto link = imgBannerClick(bannerUrl_)) shell_.openUrl(*link);
  };
  panel->imgBanner().LoadBannerImage(saver_.webBanner(), !bannerUrl_.empty());
  panel->onAbout = [this, panel] {
    showAboutWindow(panel, saver_.package()->strings, shell_, silentSaverEvents());
  };
  panel->onPlaylistEditor = [this, panel] {
    const std::string& name = saver_.package()->strings.SaverName;
    // One editor for the program's life: a sound preview plays on after the window closes.
    if (!playlistEditor_) {
      previewPlayer_ = media_.createPlayer({});
      playlistEditor_ = std::make_unique<PlaylistEditor>(*previewPlayer_, messages_, name);
    }
    showPlaylistWindow(panel, *playlistEditor_, settings_, name, messages_, name);
  };
  effectPreview_ = std::make_unique<EffectPreview>(
      EffectPreviewServices{ui_, clock_, timers_, RunEffect}, panel->ImgPreviewTrans());
  panel->setEffectPreview(effectPreview_.get());
  effectPreview_->start();
}

void QtFrontEnd::runUntilClosed() {
  if (window_.isDestroyed()) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

}  // namespace glimmer
