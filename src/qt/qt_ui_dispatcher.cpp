#include "qt/qt_ui_dispatcher.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>
#include <utility>

#include "core/frontend/event_boundary.h"

namespace glimmer {

bool QtUiDispatcher::onGuiThread() const {
  return QThread::currentThread() == receiver_.thread();
}

void QtUiDispatcher::synchronize(const std::function<void()>& call) {
  if (onGuiThread()) {
    call();
    return;
  }
  // An exception must not unwind through Qt's event loop: it is carried back to the worker.
  std::exception_ptr failure;
  QMetaObject::invokeMethod(
      &receiver_,
      [&call, &failure] {
        try {
          call();
        } catch (...) {
          failure = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (failure) std::rethrow_exception(failure);
}

void QtUiDispatcher::post(std::function<void()> call) {
  QMetaObject::invokeMethod(
      &receiver_, [queued = std::move(call)] { runAtEventBoundary(queued); }, Qt::QueuedConnection);
}

void QtUiDispatcher::processMessages() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace glimmer
