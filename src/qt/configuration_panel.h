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
#include "core/settings/settings_panel.h"
#include "qt/surface_widget.h"
#include "qt/web_banner_image.h"

namespace glimmer {

// The configuration dialog's panel CfgBox: the web banner band, the five tabs and the buttons
// beside them. Every control is named after its role (QObject::objectName) and only mirrors the
// settings panel it is bound to: a user's change goes to the model and its handler, then every
// control is set from the model again.
class ConfigurationPanel : public QWidget {
 public:
  explicit ConfigurationPanel(QWidget* parent);

  // Closing saves; the panel only asks.
  std::function<void()> onClose;
  // The About window and the playlist editor belong to other windows; unset, the buttons do
  // nothing.
  std::function<void()> onAbout;
  std::function<void()> onPlaylistEditor;
  std::function<void()> onWebsite;
  std::function<void()> onBannerClick;

  // Shapes the panel for the package and binds it to the model, which must outlive the panel.
  void bind(SettingsPanel& model, const ConfigPreparation& prepared);
  // The preview the effect list drives; null for none.
  void setEffectPreview(EffectPreview* preview) { preview_ = preview; }
  // Sets every control from the model.
  void syncFromModel();
  void retranslate();

  QPushButton& closeButton() { return *btnClose_; }
  QTabWidget& pageControl() { return *PageControl_; }
  QListWidget& effectList() { return *lbEffects_; }
  SurfaceWidget& ImgPreviewTrans() { return *ImgPreviewTrans_; }
  // The banner's picture, filled by the banner's owner.
  WebBannerImage& imgBanner() { return *imgBanner_; }
  QWidget& bannerBand() { return *BannerPlaceHolderPanel_; }

 protected:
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

  // Runs a change of the model from a control, then shows the model again.
  void change(const std::function<void(SettingsPanel&)>& edit);
  void lbEffectsClick();

  SettingsPanel* model_ = nullptr;
  EffectPreview* preview_ = nullptr;
  bool syncing_ = false;
  using CaptionSetter = std::pair<std::string_view, std::function<void(const QString&)>>;
  std::vector<CaptionSetter> captions_;

  QWidget* BannerPlaceHolderPanel_ = nullptr;
  WebBannerImage* imgBanner_ = nullptr;
  QWidget* ConfigControlsPanel_ = nullptr;
  QTabWidget* PageControl_ = nullptr;
  QPushButton* btnAbout_ = nullptr;
  QPushButton* btnWebsite_ = nullptr;
  QPushButton* btnClose_ = nullptr;

  QSpinBox* edSeconds_ = nullptr;
  QRadioButton* rbSequential_ = nullptr;
  QRadioButton* rbRandom_ = nullptr;
  QRadioButton* rbMixed_ = nullptr;
  QCheckBox* cbDesktop_ = nullptr;

  QRadioButton* rbSizeResize_ = nullptr;
  QRadioButton* rbSizeResizeBig_ = nullptr;
  QRadioButton* rbSizeStretch_ = nullptr;
  QRadioButton* rbSizeNone_ = nullptr;
  QGroupBox* gbPosition_ = nullptr;
  QRadioButton* rbPosCenter_ = nullptr;
  QRadioButton* rbPosRandom_ = nullptr;

  QListWidget* lbEffects_ = nullptr;
  SurfaceWidget* ImgPreviewTrans_ = nullptr;
  QSlider* tbEffectSpeed_ = nullptr;

  QCheckBox* cbMute_ = nullptr;
  QGroupBox* gbPlaylist_ = nullptr;
  QRadioButton* rbPlayBuiltIn_ = nullptr;
  QRadioButton* rbPlayMyOwn_ = nullptr;
  QPushButton* btnPlaylistEditor_ = nullptr;
  QCheckBox* cbLoop_ = nullptr;
  QCheckBox* cbShuffle_ = nullptr;
  QCheckBox* cbPlayOneRandom_ = nullptr;

  QCheckBox* cbExitMouseMove_ = nullptr;
  QCheckBox* cbExitMouseButton_ = nullptr;
  QCheckBox* cbExitKeyboard_ = nullptr;
  QCheckBox* cbExitEscape_ = nullptr;
  QGroupBox* gbDualMonitor_ = nullptr;
  QCheckBox* cbDisableDualMonitor_ = nullptr;
};

}  // namespace glimmer
