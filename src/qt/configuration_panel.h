#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/config_preparation.h"
#include "core/config/effect_preview.h"
#include "core/frontend/panel_controller.h"
#include "core/settings/settings_panel.h"
#include "qt/surface_widget.h"
#include "qt/web_banner_image.h"

namespace glimmer {

// The configuration dialog's panel CfgBox: the web banner band, the five tabs and the buttons
// beside them. Every control is named after its role (QObject::objectName); the bound ones only
// mirror the settings panel through the shared controller (core/frontend/panel_controller.h).
class ConfigurationPanel : public QWidget, private BoundControls {
 public:
  explicit ConfigurationPanel(QWidget* parent);

  // What the buttons that do not edit the settings ask of the dialog's owner.
  PanelHandlers& handlers() { return controller_.handlers; }

  // Shapes the panel for the package and binds it to the model, which must outlive the panel.
  void bind(SettingsPanel& model, const ConfigPreparation& prepared);
  // The live preview of the Effects tab, driven by the effect list from now on.
  void startEffectPreview(const EffectPreviewServices& services);
  EffectPreview* effectPreview() { return controller_.effectPreview(); }
  // Stops the preview and waits for its transition to end.
  void stopEffectPreview() { controller_.stopEffectPreview(); }
  void retranslate();

  QPushButton& closeButton() { return *btnClose_; }
  QTabWidget& pageControl() { return *PageControl_; }
  QListWidget& effectList() { return *lbEffects_; }
  SurfaceWidget& ImgPreviewTrans() { return *ImgPreviewTrans_; }
  // The banner's picture, filled by the banner's owner.
  WebBannerImage& imgBanner() { return *imgBanner_; }
  QWidget& bannerBand() { return *BannerPlaceHolderPanel_; }

 private:
  QWidget* makeGeneralTab();
  QWidget* makePositionTab();
  QWidget* makeEffectsTab();
  QWidget* makeSoundTab();
  QWidget* makeBehaviorTab();
  void makeBannerBand();
  void makeButtons(QWidget* parent);
  void placeControls(int top);

  QPushButton* button(QWidget* parent, const char* name);
  QCheckBox* checkBox(QWidget* parent, const char* name);
  QRadioButton* radioButton(QWidget* parent, const char* name);
  QGroupBox* groupBox(QWidget* parent, const char* name);
  QLabel* label(QWidget* parent, const char* name);
  void captioned(QWidget* widget, const char* name, std::function<void(const QString&)> set);

  // Hands the user's changes of a bound control to the controller.
  void bindControl(QWidget* widget, std::string_view name);
  void showValue(const ControlBinding& control, int item, int value) override;
  void showEnabled(const ControlBinding& control, bool enabled) override;

  PanelController controller_{*this};
  std::vector<std::pair<std::string_view, QWidget*>> bound_;
  using CaptionSetter = std::pair<std::string_view, std::function<void(const QString&)>>;
  std::vector<CaptionSetter> captions_;

  QWidget* BannerPlaceHolderPanel_ = nullptr;
  WebBannerImage* imgBanner_ = nullptr;
  QWidget* ConfigControlsPanel_ = nullptr;
  QTabWidget* PageControl_ = nullptr;
  QPushButton* btnClose_ = nullptr;

  QListWidget* lbEffects_ = nullptr;
  SurfaceWidget* ImgPreviewTrans_ = nullptr;

  QGroupBox* gbPlaylist_ = nullptr;
};

}  // namespace glimmer
