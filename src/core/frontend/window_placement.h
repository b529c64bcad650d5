#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/app/run_mode.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// How the main window sits on the desktop in a role. Each front end turns a placement into its
// toolkit's window flags, parent and show call.
enum class WindowPlacement {
  // Borderless, on top of everything, over the primary monitor: the saver and the presentation.
  FullScreen,
  // -root without a window to draw into: borderless and on top over the whole root window.
  RootCovering,
  // --windowed: a normal decorated window running the full-screen logic.
  Windowed,
  // A child of another program's window, following its client size: a preview, or -root with
  // XSCREENSAVER_WINDOW.
  Embedded,
  // A preview with no window to go into: a normal window of the preview's size.
  StandalonePreview,
  // A preview into a window that does not exist (any more), or that cannot be looked for: the
  // run ends at once.
  ParentGone,
  // The configuration dialog.
  Dialog,
};

struct WindowLayout {
  WindowPlacement placement = WindowPlacement::FullScreen;
  // The client area: in screen pixels for a top-level window, in the parent's client pixels for
  // an embedded one.
  Rect geometry;
  // The window an embedded main window goes into, or the one that owns the dialog (the control
  // panel's, /c:HWND): the dialog is modal to it.
  std::optional<std::uint64_t> parentWindow;

  bool operator==(const WindowLayout&) const = default;
};

// What the layout depends on, asked of the system by the front end.
struct DesktopFacts {
  Rect primaryMonitor;
  // The primary monitor without the task bar or panels, where normal windows are centred.
  Rect workArea;
  // The whole root window, on a desktop that has one a saver may cover (X11); without it -root
  // covers the primary monitor as a saver does.
  std::optional<Rect> rootWindow;
  // The client size of another program's window by its handle; nothing when there is no such
  // window or it cannot be looked for.
  std::function<std::optional<Size>(std::uint64_t)> windowClientSize;
};

inline constexpr int PreviewWidth = 152;
inline constexpr int PreviewHeight = 112;
inline constexpr Size DialogClientSize{320, 56};

// The layout of the run's role on this desktop. A host window that exists takes the main
// window whatever its size now, an empty one too: it is still being laid out (or is minimised),
// and the preview grows with it. Only a host window that is not there ends a preview's run; a
// saver's window to draw into that is not there falls back to covering the screen.
WindowLayout layoutForRole(const RunMode& mode, const DesktopFacts& desktop);

// `size` centred in `area`.
Rect centredIn(const Rect& area, Size size);

}  // namespace glimmer
