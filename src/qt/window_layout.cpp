#include "qt/window_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/frontend/offered_monitors.h"
#include "qt/foreign_parent.h"
#include "qt/qt_saver_window.h"
#include "qt/x11_window_geometry.h"

namespace glimmer {
namespace {

Rect toRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect toQRect(const Rect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

std::optional<Size> foreignWindowSize(std::uint64_t windowId) {
  const auto size = x11WindowSize(windowId);
  if (!size) return std::nullopt;
  return Size{size->width(), size->height()};
}

QRect centredOnPrimaryScreen(QSize size) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  return toQRect(centredIn(toRect(available), {size.width(), size.height()}));
}

constexpr Qt::WindowFlags CoveringFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

}  // namespace

DesktopFacts qtDesktopFacts() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    const Rect fallback{0, 0, 640, 480};
    return {fallback, fallback, fallback, &foreignWindowSize};
  }
  return {toRect(screen->geometry()), toRect(screen->availableGeometry()),
          toRect(screen->virtualGeometry()), &foreignWindowSize};
}

WindowLayout layoutForRole(const RunMode& mode) {
  return layoutForRole(mode, qtDesktopFacts());
}

void applyLayout(QtSaverWindow& window, const WindowLayout& layout, ForeignParent* parent) {
  window.setSingleMonitor(!offersEveryMonitor(layout.placement));
  switch (layout.placement) {
    case WindowPlacement::FullScreen:
      window.setWindowFlags(CoveringFlags);
      window.placeWindow(toQRect(layout.geometry));
      return;
    case WindowPlacement::RootCovering:
      // It already spans every monitor: a mirror window would only cover part of it.
      window.setWindowFlags(CoveringFlags);
      window.placeWindow(toQRect(layout.geometry));
      return;
    case WindowPlacement::Embedded:
      window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
      if (parent != nullptr) parent->adopt(window);
      window.placeWindow(toQRect(layout.geometry));
      return;
    case WindowPlacement::Windowed:
    case WindowPlacement::StandalonePreview:
    case WindowPlacement::ParentGone:
      window.placeWindow(toQRect(layout.geometry));
      return;
    case WindowPlacement::Dialog:
      window.useConfigurationLayout();
      return;
  }
}

void showForLayout(QtSaverWindow& window, const WindowLayout& layout) {
  switch (layout.placement) {
    case WindowPlacement::FullScreen:
      window.showFullScreenOnEveryOutput();
      break;
    case WindowPlacement::Dialog:
      // The dialog's size is known only now that its captions are set.
      window.adjustSize();
      window.move(centredOnPrimaryScreen(window.size()).topLeft());
      window.show();
      break;
    default:
      window.show();
      break;
  }
  window.raise();
  window.activateWindow();
}

}  // namespace glimmer
