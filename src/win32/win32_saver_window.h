#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/frontend/main_window_events.h"
#include "core/frontend/offered_monitors.h"
#include "core/frontend/window_placement.h"
#include "core/platform/saver_window.h"
#include "win32/modal_window.h"
#include "win32/pres_panel.h"
#include "win32/surface_window.h"
#include "win32/win32_configuration_panel.h"

namespace glimmer {

// The main window TSSWindow: the slideshow surface filling it, the presentation toolbar on it,
// the mirror window on the second monitor, and in the configuration role the dialog with its
// panel CfgBox. Made hidden, in the styles of its layout; show() puts it on screen.
class Win32SaverWindow final : public SaverWindow {
 public:
  // `events` hears of the window's events for as long as the window lives.
  Win32SaverWindow(const WindowLayout& layout, MainWindowEvents& events);
  ~Win32SaverWindow() override;
  Win32SaverWindow(const Win32SaverWindow&) = delete;
  Win32SaverWindow& operator=(const Win32SaverWindow&) = delete;

  void show();
  // Sets every caption again through the package's translation table.
  void retranslate();
  HWND handle() const { return main_.handle(); }
  bool isDestroyed() const { return destroyed_; }
  bool isDialog() const { return layout_.placement == WindowPlacement::Dialog; }
  SurfaceWindow* mirror() { return mirror_.get(); }
  PresPanel& presPanel() { return panel_; }
  // The configuration dialog's panel; null in the other roles.
  Win32ConfigurationPanel* configurationPanel() { return configuration_.get(); }
  // Gives the dialog the panel's size, keeping the dialog's centre.
  void fitDialogToPanel();

  // SaverWindow
  Size clientSize() const override;
  Point clientOrigin() const override;
  WindowSurface& imageSurface() override { return main_; }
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

 private:
  OfferedMonitors offeredMonitors() const;
  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void createConfigurationPanel();
  void followParent();

  MainWindowEvents& events_;
  WindowLayout layout_;
  SurfaceWindow main_;
  PresPanel panel_;
  std::unique_ptr<Win32ConfigurationPanel> configuration_;
  std::unique_ptr<SurfaceWindow> mirror_;
  std::vector<std::unique_ptr<SurfaceWindow>> covers_;
  std::unique_ptr<DisabledOwner> ownerDisabled_;
  std::wstring title_ = L"Screen Saver";
  bool cursorHidden_ = false;
  bool destroyed_ = false;
};

}  // namespace glimmer
