#include "qt/first_paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace glimmer {

// The filter sits on the application, so that it sees the paint of whichever widget covers the
// window (the window itself may never paint under an opaque child).
FirstPaintWatch::FirstPaintWatch(QWidget& window, std::chrono::milliseconds deadline,
                                 std::function<void()> painted)
    : window_(window), painted_(std::move(painted)) {
  QCoreApplication::instance()->installEventFilter(this);
  deadline_.setSingleShot(true);
  deadline_.setInterval(deadline);
  QObject::connect(&deadline_, &QTimer::timeout, this, [this] {
    stopWatching();
    fire();
  });
}

FirstPaintWatch::~FirstPaintWatch() {
  stopWatching();
}

// A paint event is delivered while the window's backing store is painted; it goes to the display
// at the end of that same pass, so the run waits for the next turn of the event loop.
// The deadline counts from the show, not from the watch's start: the first picture may take long
// to decode before the window is shown.
bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Paint) return false;
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
    return false;
  if (event->type() == QEvent::Show && watched == &window_ && !deadline_.isActive()) {
    deadline_.start();
  } else if (event->type() == QEvent::Paint) {
    stopWatching();
    deadline_.stop();
    QTimer::singleShot(0, this, [this] { fire(); });
  }
  return false;
}

void FirstPaintWatch::stopWatching() {
  if (!std::exchange(watching_, false)) return;
  if (auto* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

void FirstPaintWatch::fire() {
  if (std::exchange(fired_, true)) return;
  if (painted_) painted_();
}

}  // namespace glimmer
