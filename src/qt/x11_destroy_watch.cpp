#include "qt/x11_destroy_watch.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <limits>
#include <utility>

namespace glimmer {
namespace {

xcb_connection_t* qtConnection() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr) return nullptr;
  auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Event masks are kept per client: asking for the window's structure events does not change
// what its owner receives.
bool selectStructureEvents(xcb_connection_t* connection, std::uint32_t windowId) {
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const auto cookie =
      xcb_change_window_attributes_checked(connection, windowId, XCB_CW_EVENT_MASK, &mask);
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  const bool selected = error == nullptr;
  std::free(error);
  return selected;
}

}  // namespace

X11DestroyWatch::X11DestroyWatch(std::uint64_t windowId, std::function<void()> onDestroyed)
    : windowId_(windowId <= std::numeric_limits<std::uint32_t>::max()
                    ? static_cast<std::uint32_t>(windowId)
                    : 0),
      onDestroyed_(std::move(onDestroyed)) {
  xcb_connection_t* connection = qtConnection();
  if (connection == nullptr || windowId_ == 0) return;
  if (!selectStructureEvents(connection, windowId_)) return;
  QCoreApplication::instance()->installNativeEventFilter(this);
  installed_ = true;
}

X11DestroyWatch::~X11DestroyWatch() {
  if (installed_ && QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11DestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (reported_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window != windowId_) return false;
  reported_ = true;
  // Qt still has to handle the destruction of the child window that went with it.
  QTimer::singleShot(0, &context_, [this] {
    if (onDestroyed_) onDestroyed_();
  });
  return false;
}

}  // namespace glimmer
