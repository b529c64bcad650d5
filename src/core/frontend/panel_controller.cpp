#include "core/frontend/panel_controller.h"

#include <utility>

namespace glimmer {

PanelController::~PanelController() {
  preview_.reset();
}

void PanelController::bind(SettingsPanel& model) {
  model_ = &model;
  show();
}

void PanelController::show() {
  if (model_ == nullptr) return;
  showing_ = true;
  for (const ControlBinding& control : settingsBindings()) {
    if (control.read != nullptr) {
      for (int item = 0; item < control.items; ++item)
        controls_.showValue(control, item, control.read(*model_, item));
    }
    if (control.enabled != nullptr) controls_.showEnabled(control, control.enabled(*model_));
  }
  showing_ = false;
}

void PanelController::changed(std::string_view name, int value, int item) {
  if (showing_ || model_ == nullptr) return;
  const ControlBinding* control = findBinding(name);
  if (control == nullptr || control->write == nullptr) return;
  if (item < 0 || item >= control->items) return;
  control->write(*model_, item, value);
  show();
}

void PanelController::clicked(std::string_view name) {
  const std::pair<std::string_view, std::function<void()> PanelHandlers::*> owned[] = {
      {"btnClose", &PanelHandlers::close},
      {"btnAbout", &PanelHandlers::about},
      {"btnPlaylistEditor", &PanelHandlers::playlistEditor},
      {"btnWebsite", &PanelHandlers::website},
      {"imgBanner", &PanelHandlers::bannerClick}};
  for (const auto& [button, handler] : owned) {
    if (name != button) continue;
    // A copy: the handler may close the panel, and this controller with it.
    if (const auto run = handlers.*handler) run();
    return;
  }
  changed(name, 1);
}

void PanelController::startEffectPreview(const EffectPreviewServices& services,
                                         WindowSurface& ImgPreviewTrans) {
  preview_.reset();
  preview_ = std::make_unique<EffectPreview>(services, ImgPreviewTrans);
  preview_->start();
}

void PanelController::lbEffectsClick(std::optional<int> row) {
  if (showing_ || preview_ == nullptr) return;
  preview_->setSelectedIndex(row);
  preview_->lbEffectsClick();
}

}  // namespace glimmer
