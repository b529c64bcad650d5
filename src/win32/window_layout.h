#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/app/run_mode.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// How the main window sits on the desktop in a role.
enum class WindowPlacement {
  // A top-most popup over the primary monitor: the saver and the presentation.
  FullScreen,
  // --windowed: a normal window running the full-screen logic.
  Windowed,
  // A child of another program's window, following its client size: the preview.
  Embedded,
  // A preview with no window to go into: a normal window of the preview's size.
  StandalonePreview,
  // A preview into a window that does not exist (any more): the run ends at once.
  ParentGone,
  // The configuration dialog.
  Dialog,
};

struct WindowLayout {
  WindowPlacement placement = WindowPlacement::FullScreen;
  // The client area: in screen pixels for a top-level window, in the parent's client pixels for
  // an embedded one.
  Rect geometry;
  // The window an embedded main window goes into, or the one that owns the dialog (the Screen
  // Saver control panel's, /c:HWND): the dialog is modal to it.
  std::optional<std::uint64_t> parentWindow;

  bool operator==(const WindowLayout&) const = default;
};

// What the layout depends on, asked of the system by the caller.
struct DesktopFacts {
  Rect primaryMonitor;
  // The primary monitor without the task bar, where normal windows are centred.
  Rect workArea;
  // The client size of a window by its handle; nothing when there is no such window.
  std::function<std::optional<Size>(std::uint64_t)> windowClientSize;
};

inline constexpr int PreviewWidth = 152;
inline constexpr int PreviewHeight = 112;
inline constexpr Size DialogClientSize{320, 56};

// The layout of the run's role on this desktop.
WindowLayout layoutForRole(const RunMode& mode, const DesktopFacts& desktop);

}  // namespace glimmer
