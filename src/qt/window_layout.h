#pragma once

#include <QRect>
#include <cstdint>
#include <optional>

#include "core/app/run_mode.h"

namespace glimmer {

class QtSaverWindow;
class ForeignParent;

// How the main window sits on the desktop in a role.
enum class WindowPlacement {
  // Borderless, on top of everything, over the primary screen: the saver and the presentation.
  FullScreen,
  // -root without a window to draw into: borderless and on top over the whole root window.
  RootCovering,
  // --windowed: a normal decorated window running the full-screen logic.
  Windowed,
  // A child of another program's X window: a preview, or -root with XSCREENSAVER_WINDOW.
  Embedded,
  // A preview with no window to go into: a normal window of the preview's size.
  StandalonePreview,
  // A preview into a window that does not exist (any more), or that cannot be looked for without
  // an X11 display: the run ends at once.
  ParentGone,
  // The configuration dialog.
  Dialog,
};

struct WindowLayout {
  WindowPlacement placement = WindowPlacement::FullScreen;
  // The client area: in screen positions for a top-level window, in the parent's for an
  // embedded one.
  QRect geometry;
  // The X window an embedded main window goes into.
  std::optional<std::uint64_t> parentWindow;

  bool operator==(const WindowLayout&) const = default;
};

inline constexpr int PreviewWidth = 152;
inline constexpr int PreviewHeight = 112;

// The layout of the run's role on this desktop. A saver's window to draw into that cannot be
// found (gone, or no X11 display) falls back to covering the screen; a preview's ends the run.
WindowLayout layoutForRole(const RunMode& mode);

// Gives the window its flags, parent and size; done before window creation reads its size.
// `parent` is needed for the embedded placement only.
void applyLayout(QtSaverWindow& window, const WindowLayout& layout, ForeignParent* parent);

// Shows the window the way its placement asks for.
void showForLayout(QtSaverWindow& window, const WindowLayout& layout);

}  // namespace glimmer
