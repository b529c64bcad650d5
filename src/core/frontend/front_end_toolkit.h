#pragma once

#include <functional>
#include <optional>

#include "core/config/config_preparation.h"
#include "core/frontend/window_placement.h"
#include "core/graphics/bitmap32.h"
#include "core/settings/settings_panel.h"

namespace glimmer {

// The configuration dialog as the run hands it to the toolkit, once the package has been read in
// its configuration form.
struct ConfigurationDialogSetup {
  SettingsPanel& panel;
  // Which parts show and the dialog's shape, for this package and this system.
  ConfigPreparation preparation;
  const std::optional<Bitmap32>& webBanner;
  // A click on the banner opens its link.
  bool bannerLinked = false;
};

// The toolkit's side of a run, which each front end does its own way; MainWindowRun decides the
// order of the steps.
class FrontEndToolkit {
 public:
  // Before window creation: the main window, still hidden, where `layout` puts it, and whatever
  // the run must hold before it reads its package. False ends the run at once.
  virtual bool prepareMainWindow(const WindowLayout& layout) = 0;
  // The system's monitors: the dialog is a window of its own, but the choice of dual-monitor
  // support is the system's.
  virtual int systemMonitorCount() const = 0;
  // The configuration dialog's controls bound to `setup.panel` and shaped by it, its buttons
  // reporting to the run (MainWindowRun::openWebsite and the others), its effect preview on.
  virtual void prepareConfigurationDialog(const ConfigurationDialogSetup& setup) = 0;
  // Every caption through the package's translation table, then the main window on screen.
  virtual void showMainWindow(const WindowLayout& layout) = 0;
  // Runs a step from a toolkit's event without letting a failure unwind into the toolkit
  // (runAtEventBoundary).
  virtual void runEventStep(const std::function<void()>& step) = 0;
  // destroyWindow has run: the event loop may end.
  virtual void mainWindowDestroyed() {}

 protected:
  ~FrontEndToolkit() = default;
};

}  // namespace glimmer
