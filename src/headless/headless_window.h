#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/platform/bitmap_window_surface.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// A window surface in memory that notes when what it shows has changed.
class HeadlessSurface : public BitmapWindowSurface {
 public:
  using BitmapWindowSurface::BitmapWindowSurface;
  bool takeChanged() { return std::exchange(changed_, false); }
  // A new screen of `size`, black until something is drawn.
  void resize(Size size);

 private:
  void showChanged(const Rect&) override { changed_ = true; }

  bool changed_ = false;
};

// Observable window state changes, for the event log.
struct HeadlessWindowListener {
  std::function<void(bool visible)> cursor;
  std::function<void()> destroyed;
};

// The main window of a headless run: one monitor of the given size, a cursor that input events
// move, a toolbar with a fixed size.
class HeadlessWindow : public SaverWindow {
 public:
  HeadlessWindow(Size size, HeadlessWindowListener listener);

  Size clientSize() const override { return size_; }
  WindowSurface& imageSurface() override { return surface_; }
  int monitorCount() const override { return 1; }
  Rect monitorGeometry(int index) const override;
  WindowSurface* openMirrorWindow(const Rect&) override { return nullptr; }
  void closeMirrorWindow() override {}
  void openCoverWindow(const Rect&) override {}
  void closeCoverWindows() override {}
  void showCursor(bool visible) override;
  Point cursorPosition() const override { return cursor_; }
  Size presPanelSize() const override { return {PanelWidth, PanelHeight}; }
  void placePresPanel(Point topLeft) override { panelTopLeft_ = topLeft; }
  void setPresPanelVisible(bool visible) override { panelVisible_ = visible; }
  void setActionEnabled(PresAction, bool) override {}
  void setWindowColor(std::uint32_t) override {}
  void setTitle(const std::string&) override {}
  void hideWindow() override { hidden_ = true; }
  void destroyWindow() override;

  void moveCursor(Point position) { cursor_ = position; }
  // The window gets another client size, as a resized window or a new screen mode does.
  void resize(Size size);
  HeadlessSurface& surface() { return surface_; }
  bool destroyed() const { return destroyed_; }
  bool cursorVisible() const { return cursorVisible_; }

  static constexpr int PanelWidth = 200;
  static constexpr int PanelHeight = 40;

 private:
  Size size_;
  HeadlessWindowListener listener_;
  HeadlessSurface surface_;
  Point cursor_;
  Point panelTopLeft_;
  bool panelVisible_ = false;
  bool cursorVisible_ = true;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace glimmer
