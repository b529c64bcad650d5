#pragma once

#include <cstdint>
#include <string>

#include "core/graphics/rect.h"
#include "core/platform/window_surface.h"

namespace glimmer {

struct Size {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const Size&) const = default;
};

// The five actions of the presentation toolbar, in toolbar order.
enum class PresAction { Play, Pause, Back, Next, Close };

// The main window as the toolkit provides it: the slideshow surface, the presentation toolbar,
// the cursor, the monitors and the window's own life. Only the UI thread calls it.
class SaverWindow {
 public:
  virtual ~SaverWindow() = default;

  // Client size of the slideshow surface (the screen's size in the saver roles).
  virtual Size clientSize() const = 0;
  // Screen position of the client area's top-left corner: (0, 0) full screen, elsewhere in a
  // normal window. Cursor positions are screen positions.
  virtual Point clientOrigin() const { return {}; }
  // What the slideshow image control shows on screen.
  virtual WindowSurface& imageSurface() = 0;

  // Monitors in the system's order; index 0 is the primary one.
  virtual int monitorCount() const = 0;
  virtual Rect monitorGeometry(int index) const = 0;
  // Opens the borderless mirror window over `geometry` and returns its surface (owned by the
  // window), or null when it cannot be opened.
  virtual WindowSurface* openMirrorWindow(const Rect& geometry) = 0;
  virtual void closeMirrorWindow() = 0;
  // Opens a black borderless window over `geometry` that hides the cursor while the main window
  // does and whose input counts as the main window's (a further monitor shows no desktop).
  virtual void openCoverWindow(const Rect& geometry) = 0;
  virtual void closeCoverWindows() = 0;

  // The system cursor switch; callers make sure requests never stack.
  virtual void showCursor(bool visible) = 0;
  // Cursor position in screen coordinates.
  virtual Point cursorPosition() const = 0;

  virtual Size presPanelSize() const = 0;
  virtual void placePresPanel(Point topLeft) = 0;
  virtual void setPresPanelVisible(bool visible) = 0;
  virtual void setActionEnabled(PresAction action, bool enabled) = 0;

  // Window background colour as 0x00BBGGRR (what shows where nothing is drawn).
  virtual void setWindowColor(std::uint32_t colorRef) = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void hideWindow() = 0;
  // Destroys the main window after the slideshow's own close steps have run; the application
  // ends when its event loop next runs.
  virtual void destroyWindow() = 0;
};

}  // namespace glimmer
