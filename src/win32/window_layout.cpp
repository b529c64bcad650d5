#include "win32/window_layout.h"

namespace glimmer {
namespace {

Rect centredIn(const Rect& area, Size size) {
  const int left = area.left + (area.width() - size.width) / 2;
  const int top = area.top + (area.height() - size.height) / 2;
  return {left, top, left + size.width, top + size.height};
}

// The window when it exists (it has a client area), else none.
std::optional<std::uint64_t> existingWindow(std::optional<std::uint64_t> window,
                                            const DesktopFacts& desktop) {
  if (!window || !desktop.windowClientSize || !desktop.windowClientSize(*window)) return {};
  return window;
}

WindowLayout previewLayout(const RunMode& mode, const DesktopFacts& desktop) {
  if (!mode.targetWindow) {
    return {WindowPlacement::StandalonePreview,
            centredIn(desktop.workArea, {PreviewWidth, PreviewHeight}), std::nullopt};
  }
  const auto size =
      desktop.windowClientSize ? desktop.windowClientSize(*mode.targetWindow) : std::nullopt;
  // A host window with no area yet still gets the preview: it grows with the window.
  if (!size) return {WindowPlacement::ParentGone, {}, std::nullopt};
  return {WindowPlacement::Embedded, {0, 0, size->width, size->height}, mode.targetWindow};
}

}  // namespace

WindowLayout layoutForRole(const RunMode& mode, const DesktopFacts& desktop) {
  switch (mode.role) {
    case RunRole::FullScreen:
    case RunRole::Presentation:
      if (mode.windowed) {
        return {WindowPlacement::Windowed,
                centredIn(desktop.workArea, {mode.windowed->width, mode.windowed->height}),
                std::nullopt};
      }
      return {WindowPlacement::FullScreen, desktop.primaryMonitor, std::nullopt};
    case RunRole::Preview:
      return previewLayout(mode, desktop);
    case RunRole::Configuration:
      return {WindowPlacement::Dialog, centredIn(desktop.workArea, DialogClientSize),
              existingWindow(mode.targetWindow, desktop)};
    case RunRole::PasswordChange:
      break;
  }
  return {WindowPlacement::Dialog, centredIn(desktop.workArea, DialogClientSize), std::nullopt};
}

}  // namespace glimmer
