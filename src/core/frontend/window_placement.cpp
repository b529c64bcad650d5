#include "core/frontend/window_placement.h"

namespace glimmer {
namespace {

std::optional<Size> hostWindowSize(std::optional<std::uint64_t> window,
                                   const DesktopFacts& desktop) {
  if (!window || !desktop.windowClientSize) return std::nullopt;
  return desktop.windowClientSize(*window);
}

// The window when it exists, else none.
std::optional<std::uint64_t> existingWindow(std::optional<std::uint64_t> window,
                                            const DesktopFacts& desktop) {
  if (!hostWindowSize(window, desktop)) return std::nullopt;
  return window;
}

std::optional<WindowLayout> embeddedLayout(std::optional<std::uint64_t> target,
                                           const DesktopFacts& desktop) {
  const auto size = hostWindowSize(target, desktop);
  if (!size) return std::nullopt;
  return WindowLayout{WindowPlacement::Embedded, {0, 0, size->width, size->height}, target};
}

WindowLayout saverLayout(const RunMode& mode, const DesktopFacts& desktop) {
  if (mode.windowed) {
    return {WindowPlacement::Windowed,
            centredIn(desktop.workArea, {mode.windowed->width, mode.windowed->height}),
            std::nullopt};
  }
  if (mode.rootWindow && desktop.rootWindow) {
    if (auto embedded = embeddedLayout(mode.targetWindow, desktop)) return *embedded;
    return {WindowPlacement::RootCovering, *desktop.rootWindow, std::nullopt};
  }
  return {WindowPlacement::FullScreen, desktop.primaryMonitor, std::nullopt};
}

WindowLayout previewLayout(const RunMode& mode, const DesktopFacts& desktop) {
  if (!mode.targetWindow) {
    return {WindowPlacement::StandalonePreview,
            centredIn(desktop.workArea, {PreviewWidth, PreviewHeight}), std::nullopt};
  }
  if (auto embedded = embeddedLayout(mode.targetWindow, desktop)) return *embedded;
  return {WindowPlacement::ParentGone, {}, std::nullopt};
}

}  // namespace

Rect centredIn(const Rect& area, Size size) {
  const int left = area.left + (area.width() - size.width) / 2;
  const int top = area.top + (area.height() - size.height) / 2;
  return {left, top, left + size.width, top + size.height};
}

WindowLayout layoutForRole(const RunMode& mode, const DesktopFacts& desktop) {
  const Rect dialog = centredIn(desktop.workArea, DialogClientSize);
  switch (mode.role) {
    case RunRole::FullScreen:
    case RunRole::Presentation:
      return saverLayout(mode, desktop);
    case RunRole::Preview:
      return previewLayout(mode, desktop);
    case RunRole::Configuration:
      return {WindowPlacement::Dialog, dialog, existingWindow(mode.targetWindow, desktop)};
    case RunRole::PasswordChange:
      break;
  }
  return {WindowPlacement::Dialog, dialog, std::nullopt};
}

}  // namespace glimmer
