#include "qt/qt_front_end.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <utility>

#include "core/app/front_end_support.h"
#include "core/app/skipped_item_report.h"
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
    : layout_(layoutForRole(mode)),
      window_(windowEvents_),
      settings_(FileSettingsStore::defaultFolder()),
      moviePanel_(window_),
      flash_(moviePanel_),
      run_(SaverServices{.window = window_,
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
                         .flash = flash_,
                         .exitBanner = &exitBanner_},
           std::move(mode), saverFile, layout_, *this, windowEvents_),
      filter_(run_.saver()) {
  // Only a window the saver lives in is watched; a dialog's owner may come and go.
  if (layout_.placement == WindowPlacement::Embedded && layout_.parentWindow) {
    foreignParent_ = std::make_unique<ForeignParent>(
        *layout_.parentWindow, [this] { runAtEventBoundary([this] { saver().Close(); }); });
  }
  holdMediaUntilFirstPicture();
}

QtFrontEnd::~QtFrontEnd() {
  // The effect preview runs on the timers and the dispatcher, which go before the window.
  if (ConfigurationPanel* panel = window_.configurationPanel()) panel->stopEffectPreview();
}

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

void QtFrontEnd::closeOnTermination(const TerminationSignals& stopSignals) {
  terminationNotifier_ =
      std::make_unique<QSocketNotifier>(stopSignals.wakeDescriptor(), QSocketNotifier::Read);
  QObject::connect(terminationNotifier_.get(), &QSocketNotifier::activated, [this, &stopSignals] {
    stopSignals.drain();
    terminate();
  });
}

void QtFrontEnd::terminate() {
  run_.requestTermination();
  // A message box waits in its own event loop: it goes first, so the step that showed it ends.
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  // During window creation: start() closes as soon as it is done.
  if (!run_.started()) return;
  if (!onlyOwnLoopRunning()) {
    // A step still on the stack finishes before the window goes; a transition stops first,
    // without its last frame, as when input ends the saver.
    saver().stopTransitionForClose();
    retryTermination();
    return;
  }
  runAtEventBoundary([this] {
    if (!closeUnlessTransitionRuns(saver())) retryTermination();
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

bool QtFrontEnd::prepareMainWindow(const WindowLayout& layout) {
  applyLayout(window_, layout, foreignParent_.get());
  return true;
}

int QtFrontEnd::systemMonitorCount() const {
  return static_cast<int>(QGuiApplication::screens().size());
}

void QtFrontEnd::prepareConfigurationDialog(const ConfigurationDialogSetup& setup) {
  ConfigurationPanel* panel = window_.configurationPanel();
  if (panel == nullptr) return;
  panel->bind(setup.panel, setup.preparation);
  panel->handlers().website = [this] { run_.openWebsite(); };
  panel->handlers().bannerClick = [this] { run_.openBannerLink(); };
  panel->imgBanner().LoadBannerImage(setup.webBanner, setup.bannerLinked);
  panel->handlers().about = [this, panel] {
    showAboutWindow(panel, saver().package()->strings, shell_, silentSaverEvents());
  };
  panel->handlers().playlistEditor = [this, panel] {
    const std::string& name = saver().package()->strings.SaverName;
    showPlaylistWindow(panel, run_.playlistEditor(), settings_, name, messages_, name);
  };
  panel->startEffectPreview(EffectPreviewServices{ui_, clock_, timers_, RunEffect});
}

void QtFrontEnd::showMainWindow(const WindowLayout& layout) {
  window_.retranslate();
  showForLayout(window_, layout);
}

void QtFrontEnd::runEventStep(const std::function<void()>& step) {
  runAtEventBoundary(step);
}

void QtFrontEnd::mainWindowDestroyed() {
  if (loop_ != nullptr) loop_->quit();
}

void QtFrontEnd::runUntilClosed() {
  if (window_.isDestroyed()) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

}  // namespace glimmer
