#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/frontend/main_window_events.h"
#include "core/frontend/offered_monitors.h"
#include "core/platform/saver_window.h"
#include "qt/configuration_panel.h"
#include "qt/pres_panel.h"
#include "qt/surface_widget.h"

namespace glimmer {

// The main window TSSWindow: the slideshow surface filling it, the presentation toolbar above
// it, the mirror window on the second monitor, and in the configuration role the dialog.
class QtSaverWindow final : public QWidget, public SaverWindow {
 public:
  // `events` hears of the window's events for as long as the window lives.
  explicit QtSaverWindow(MainWindowEvents& events);
  ~QtSaverWindow() override;

  // The configuration dialog in place of the slideshow.
  void useConfigurationLayout();
  // A window that is not the whole screen (a normal window, a preview, an embedded one) offers
  // one monitor only, so no mirror window opens beside it.
  void setSingleMonitor(bool single) { singleMonitor_ = single; }
  // Moves and sizes the window and its slideshow surface together, also while the window is
  // hidden (a hidden widget learns of its new size only when it is shown, and the first item is
  // painted before that).
  void placeWindow(const QRect& geometry);
  // Sets every caption again through the package's translation table.
  void retranslate();

  SurfaceWidget& surface() { return *surface_; }
  SurfaceWidget* mirror() { return mirror_.get(); }
  // The full-screen role: this window full screen on the primary output (on Wayland the
  // compositor puts a window only where it is asked to be full screen).
  void showFullScreenOnEveryOutput();
  const std::vector<std::unique_ptr<SurfaceWidget>>& covers() const { return covers_; }
  PresPanel& presPanel() { return *presPanel_; }
  ConfigurationPanel* configurationPanel() { return configurationPanel_; }
  bool isDestroyed() const { return destroyed_; }

  // SaverWindow
  Size clientSize() const override;
  Point clientOrigin() const override;
  WindowSurface& imageSurface() override { return *surface_; }
  int monitorCount() const override;
  Rect monitorGeometry(int index) const override;
  WindowSurface* openMirrorWindow(const Rect& geometry) override;
  void closeMirrorWindow() override;
  void openCoverWindow(const Rect& geometry) override;
  void closeCoverWindows() override;
  void showCursor(bool visible) override;
  Point cursorPosition() const override;
  Size presPanelSize() const override;
  void placePresPanel(Point topLeft) override;
  void setPresPanelVisible(bool visible) override;
  void setActionEnabled(PresAction action, bool enabled) override;
  void setWindowColor(std::uint32_t colorRef) override;
  void setTitle(const std::string& title) override;
  void hideWindow() override;
  void destroyWindow() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  OfferedMonitors offeredMonitors() const;
  void retire(std::unique_ptr<SurfaceWidget> window);

  MainWindowEvents& events_;
  SurfaceWidget* surface_;
  PresPanel* presPanel_;
  ConfigurationPanel* configurationPanel_ = nullptr;
  std::unique_ptr<SurfaceWidget> mirror_;
  std::vector<std::unique_ptr<SurfaceWidget>> covers_;
  // Closed mirror and cover windows, hidden, kept until no event of theirs can be under way.
  std::vector<std::unique_ptr<SurfaceWidget>> retired_;
  bool singleMonitor_ = false;
  bool cursorHidden_ = false;
  bool destroyed_ = false;
};

}  // namespace glimmer
