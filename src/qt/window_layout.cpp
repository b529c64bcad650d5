#include "qt/window_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt/foreign_parent.h"
#include "qt/qt_saver_window.h"
#include "qt/x11_window_geometry.h"

namespace glimmer {
namespace {

QRect primaryScreenGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
}

QRect centredOnPrimaryScreen(QSize size) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  QRect placed({0, 0}, size);
  placed.moveCenter(available.center());
  return placed;
}

std::optional<WindowLayout> embeddedLayout(std::optional<std::uint64_t> target) {
  if (!target) return std::nullopt;
  const auto size = x11WindowSize(*target);
  if (!size || size->isEmpty()) return std::nullopt;
  return WindowLayout{WindowPlacement::Embedded, QRect({0, 0}, *size), target};
}

WindowLayout saverLayout(const RunMode& mode) {
  if (mode.windowed) {
    const QSize size(mode.windowed->width, mode.windowed->height);
    return {WindowPlacement::Windowed, centredOnPrimaryScreen(size), std::nullopt};
  }
  if (mode.rootWindow) {
    if (auto embedded = embeddedLayout(mode.targetWindow)) return *embedded;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect root = screen != nullptr ? screen->virtualGeometry() : primaryScreenGeometry();
    return {WindowPlacement::RootCovering, root, std::nullopt};
  }
  return {WindowPlacement::FullScreen, primaryScreenGeometry(), std::nullopt};
}

constexpr Qt::WindowFlags CoveringFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

}  // namespace

WindowLayout layoutForRole(const RunMode& mode) {
  switch (mode.role) {
    case RunRole::FullScreen:
    case RunRole::Presentation:
      return saverLayout(mode);
    case RunRole::Preview:
      if (auto embedded = embeddedLayout(mode.targetWindow)) return *embedded;
      if (mode.targetWindow) return {WindowPlacement::ParentGone, QRect(), std::nullopt};
      return {WindowPlacement::StandalonePreview,
              centredOnPrimaryScreen({PreviewWidth, PreviewHeight}), std::nullopt};
    case RunRole::Configuration:
    case RunRole::PasswordChange:
      break;
  }
  return {WindowPlacement::Dialog, QRect(), std::nullopt};
}

void applyLayout(QtSaverWindow& window, const WindowLayout& layout, ForeignParent* parent) {
  switch (layout.placement) {
    case WindowPlacement::FullScreen:
      window.setWindowFlags(CoveringFlags);
      window.placeWindow(layout.geometry);
      return;
    case WindowPlacement::RootCovering:
      // It already spans every monitor: a mirror window would only cover part of it.
      window.setWindowFlags(CoveringFlags);
      window.setSingleMonitor(true);
      window.placeWindow(layout.geometry);
      return;
    case WindowPlacement::Embedded:
      window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
      if (parent != nullptr) parent->adopt(window);
      window.setSingleMonitor(true);
      window.placeWindow(layout.geometry);
      return;
    case WindowPlacement::Windowed:
    case WindowPlacement::StandalonePreview:
    case WindowPlacement::ParentGone:
      window.setSingleMonitor(true);
      window.placeWindow(layout.geometry);
      return;
    case WindowPlacement::Dialog:
      window.setSingleMonitor(true);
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
