#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/config/effect_preview.h"
#include "core/frontend/panel_handlers.h"
#include "core/frontend/settings_bindings.h"
#include "core/platform/window_surface.h"
#include "core/settings/settings_panel.h"

namespace glimmer {

// What a front end's configuration panel does for its controller: shows a value or an enabled
// state in the control of a binding. Only toolkit calls.
class BoundControls {
 public:
  virtual ~BoundControls() = default;
  virtual void showValue(const ControlBinding& control, int item, int value) = 0;
  virtual void showEnabled(const ControlBinding& control, bool enabled) = 0;
};

// The configuration panel's logic that every front end shares. It binds the settings panel to
// the front end's controls through the binding table: a user's change goes to the model with its
// control's rule, then every control shows the model again (changes that showing makes are not
// the user's and are ignored). It also owns the Effects tab's preview, which the effect list
// drives, so that the preview lives and stops with the panel whose picture it paints.
class PanelController {
 public:
  explicit PanelController(BoundControls& controls) : controls_(controls) {}
  // Stops the preview and waits for its transition.
  ~PanelController();
  PanelController(const PanelController&) = delete;
  PanelController& operator=(const PanelController&) = delete;

  // From now on the controls show this model, which must outlive the binding; shown at once.
  void bind(SettingsPanel& model);
  bool bound() const { return model_ != nullptr; }
  // Every bound control from the model.
  void show();
  // A user's change of a control (see ControlBinding::write for the value); ignored before the
  // panel is bound, while it shows the model, and for names the table does not bind.
  void changed(std::string_view name, int value, int item = 0);
  // A click on a push button or on the banner's picture: a bound button changes the model, the
  // others go to their handler.
  void clicked(std::string_view name);

  PanelHandlers handlers;

  // The preview on, painting into ImgPreviewTrans, which must outlive it or its stop.
  void startEffectPreview(const EffectPreviewServices& services, WindowSurface& ImgPreviewTrans);
  // Stops the preview and waits until its transition has ended; nothing when none runs.
  void stopEffectPreview() { preview_.reset(); }
  EffectPreview* effectPreview() { return preview_.get(); }
  // A click in the effect list or a change of its highlighted row (none: no row).
  void lbEffectsClick(std::optional<int> row);

 private:
  BoundControls& controls_;
  SettingsPanel* model_ = nullptr;
  bool showing_ = false;
  std::unique_ptr<EffectPreview> preview_;
};

}  // namespace glimmer
