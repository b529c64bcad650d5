#include "qt/foreign_parent.h"

#include <utility>

#include "qt/x11_window_geometry.h"

namespace glimmer {
namespace {

constexpr int WatchIntervalMs = 1000;

}  // namespace

ForeignParent::ForeignParent(std::uint64_t windowId, std::function<void()> onGone)
    : windowId_(windowId),
      window_(QWindow::fromWinId(static_cast<WId>(windowId))),
      onGone_(std::move(onGone)),
      destroyWatch_(windowId, [this] { reportGone(); }) {
  QObject::connect(&watch_, &QTimer::timeout, [this] { checkStillThere(); });
  watch_.start(WatchIntervalMs);
}

ForeignParent::~ForeignParent() = default;

void ForeignParent::adopt(QWidget& child) {
  child.winId();  // the native window must exist before it can be given a parent
  child.windowHandle()->setParent(window_.get());
}

void ForeignParent::checkStillThere() {
  if (!x11WindowSize(windowId_)) reportGone();
}

void ForeignParent::reportGone() {
  if (gone_) return;
  gone_ = true;
  watch_.stop();
  if (onGone_) onGone_();
}

}  // namespace glimmer
