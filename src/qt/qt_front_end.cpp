#include "qt/qt_front_end.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <utility>

#include "qt/event_boundary.h"

namespace glimmer {
namespace {

constexpr int TerminationRetryMs = 10;

}  // namespace

QtFrontEnd::QtFrontEnd(RunMode mode, const std::filesystem::path& saverFile)
    : mode_(std::move(mode)),
      layout_(layoutForRole(mode_)),
      settings_(FileSettingsStore::defaultFolder()),
      saver_(SaverServices{window_, timers_, ui_, clock_, messages_, settings_, desktop_, shell_,
                           wallpaper_, events_},
             mode_, saverFile),
      filter_(saver_) {
  if (layout_.parentWindow) {
    foreignParent_ = std::make_unique<ForeignParent>(
        *layout_.parentWindow, [this] { runAtEventBoundary([this] { saver_.Close(); }); });
  }
  wireWindowHandlers();
}

QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::wireWindowHandlers() {
  // Every handler runs from a Qt event.
  window_.handlers.action = [this](PresAction action) {
    runAtEventBoundary([&] { runAction(action); });
  };
  window_.handlers.closeRequested = [this] { runAtEventBoundary([this] { saver_.Close(); }); };
  window_.handlers.minimized = [this] {
    runAtEventBoundary([this] { saver_.ApplicationEventsMinimize(); });
  };
  window_.handlers.destroyed = [this] {
    if (loop_ != nullptr) loop_->quit();
  };
}

void QtFrontEnd::runAction(PresAction action) {
  switch (action) {
    case PresAction::Play:
      saver_.ActPlayExecute();
      break;
    case PresAction::Pause:
      saver_.ActPauseExecute();
      break;
    case PresAction::Back:
      saver_.ActBackExecute();
      break;
    case PresAction::Next:
      saver_.ActNextExecute();
      break;
    case PresAction::Close:
      saver_.ActCloseExecute();
      break;
  }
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
  if (!atStepBoundary()) {
    // The transition stops first, without its last frame, as when input ends the saver; a step
    // still on the stack finishes before the window goes.
    saver_.stopTransitionForClose();
    QTimer::singleShot(TerminationRetryMs, &window_, [this] { terminate(); });
    return;
  }
  runAtEventBoundary([this] { saver_.Close(); });
}

// Only the run's own event loop is on the stack (or none, before it starts), and no transition
// is drawing.
bool QtFrontEnd::atStepBoundary() const {
  const int ownLevel = loop_ != nullptr ? 1 : 0;
  return QThread::currentThread()->loopLevel() <= ownLevel && !saver_.transitionRunning();
}

bool QtFrontEnd::start() {
  // A preview whose host window is gone would be an orphan nobody can see or end.
  if (layout_.placement == WindowPlacement::ParentGone) return false;
  applyLayout(window_, layout_, foreignParent_.get());
  if (!saver_.FormCreate()) return false;
  started_ = true;
  if (terminationRequested_) {
    saver_.Close();
    return true;
  }
  window_.retranslate();
  showForLayout(window_, layout_);
  saver_.FormShow();
  return true;
}

void QtFrontEnd::runUntilClosed() {
  if (window_.isDestroyed()) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

}  // namespace glimmer
