#include "qt/x11_window_geometry.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <limits>
#include <memory>

namespace glimmer {
namespace {

xcb_connection_t* qtConnection() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr) return nullptr;
  auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

std::optional<QSize> x11WindowSize(std::uint64_t windowId) {
  // X resource ids are 29-bit values; anything larger cannot name a window.
  if (windowId == 0 || windowId > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  xcb_connection_t* connection = qtConnection();
  if (connection == nullptr) return std::nullopt;
  const auto cookie = xcb_get_geometry(connection, static_cast<xcb_drawable_t>(windowId));
  xcb_generic_error_t* error = nullptr;
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
      xcb_get_geometry_reply(connection, cookie, &error), &std::free);
  std::free(error);
  if (!reply) return std::nullopt;
  return QSize(reply->width, reply->height);
}

}  // namespace glimmer
