#include "qt/configuration_panel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "core/config/config_captions.h"
#include "core/config/config_layout.h"
#include "core/frontend/prepared_controls.h"
#include "core/transitions/effect_captions.h"
#include "core/windows/form_control_captions.h"
#include "qt/qt_text.h"
#include "qt/web_banner_image.h"

namespace glimmer {
namespace {

namespace layout = config_layout;

QRect toQRect(const Rect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

}  // namespace

ConfigurationPanel::ConfigurationPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("CfgBox");
  makeBannerBand();
  ConfigControlsPanel_ = new QWidget(this);
  ConfigControlsPanel_->setObjectName("ConfigControlsPanel");
  PageControl_ = new QTabWidget(ConfigControlsPanel_);
  PageControl_->setObjectName("PageControl");
  PageControl_->setGeometry(toQRect(layout::PageControl));
  PageControl_->setStyleSheet(QString("QTabBar::tab { width: %1px; height: %2px; }")
                                  .arg(layout::TabWidth)
                                  .arg(layout::TabHeight));
  PageControl_->tabBar()->setAttribute(Qt::WA_Hover);
  const std::pair<QWidget*, const char*> tabs[] = {{makeGeneralTab(), "tsGeneral"},
                                                   {makePositionTab(), "tsPosition"},
                                                   {makeEffectsTab(), "tsEffects"},
                                                   {makeSoundTab(), "tsSound"},
                                                   {makeBehaviorTab(), "tsBehavior"}};
  for (const auto& [page, name] : tabs) {
    page->setObjectName(name);
    const int index = PageControl_->addTab(page, QString());
    captioned(page, name,
              [this, index](const QString& caption) { PageControl_->setTabText(index, caption); });
  }
  PageControl_->setCurrentIndex(0);
  makeButtons(ConfigControlsPanel_);
  BannerPlaceHolderPanel_->hide();
  placeControls(0);
  setFixedSize(layout::CfgBoxWidth,
               layout::CfgBoxHeight - layout::BannerPlaceHolderHeight - layout::HiddenBottomLine);
  retranslate();
}

void ConfigurationPanel::makeBannerBand() {
  BannerPlaceHolderPanel_ = new QWidget(this);
  BannerPlaceHolderPanel_->setObjectName("BannerPlaceHolderPanel");
  BannerPlaceHolderPanel_->setGeometry(0, 0, layout::CfgBoxWidth, layout::BannerPlaceHolderHeight);
  auto* PanelWebBanner = new QFrame(BannerPlaceHolderPanel_);
  PanelWebBanner->setObjectName("PanelWebBanner");
  PanelWebBanner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelWebBanner->setGeometry(toQRect(layout::PanelWebBanner));
  imgBanner_ = new WebBannerImage(PanelWebBanner);
  imgBanner_->setObjectName("imgBanner");
  imgBanner_->setGeometry(toQRect(layout::imgBanner));
  imgBanner_->clicked = [this] { controller_.clicked("imgBanner"); };
}

void ConfigurationPanel::makeButtons(QWidget* parent) {
  auto* btnAbout = button(parent, "btnAbout");
  btnAbout->setGeometry(toQRect(layout::btnAbout));
  auto* btnWebsite = button(parent, "btnWebsite");
  btnWebsite->setGeometry(toQRect(layout::btnWebsite));
  btnClose_ = button(parent, "btnClose");
  btnClose_->setGeometry(toQRect(layout::btnClose));
  // Enter and Esc press it: the default button here, Esc through the window.
  btnClose_->setDefault(true);
}

void ConfigurationPanel::placeControls(int top) {
  ConfigControlsPanel_->setGeometry(0, top, layout::CfgBoxWidth, layout::CfgBoxHeight - top);
}

QPushButton* ConfigurationPanel::button(QWidget* parent, const char* name) {
  auto* widget = new QPushButton(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  connect(widget, &QPushButton::clicked, this, [this, name] { controller_.clicked(name); });
  return widget;
}

QCheckBox* ConfigurationPanel::checkBox(QWidget* parent, const char* name) {
  auto* widget = new QCheckBox(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  bindControl(widget, name);
  return widget;
}

QRadioButton* ConfigurationPanel::radioButton(QWidget* parent, const char* name) {
  auto* widget = new QRadioButton(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  bindControl(widget, name);
  return widget;
}

QGroupBox* ConfigurationPanel::groupBox(QWidget* parent, const char* name) {
  auto* widget = new QGroupBox(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setTitle(caption); });
  bindControl(widget, name);
  return widget;
}

QLabel* ConfigurationPanel::label(QWidget* parent, const char* name) {
  auto* widget = new QLabel(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  return widget;
}

void ConfigurationPanel::captioned(QWidget* widget, const char* name,
                                   std::function<void(const QString&)> set) {
  widget->setObjectName(name);
  captions_.emplace_back(name, std::move(set));
}

void ConfigurationPanel::retranslate() {
  // Retitled in the table's order, each under its translation key with its fixed ending.
  RenameFormControls([this](std::string_view control, const std::string& caption) {
    const auto found = std::ranges::find(captions_, control, &CaptionSetter::first);
    if (found != captions_.end()) found->second(qtText(caption));
  });
}

void ConfigurationPanel::bind(SettingsPanel& model, const ConfigPreparation& prepared) {
  for (int tab = 0; tab < ConfigTabCount; ++tab)
    PageControl_->setTabVisible(tab, prepared.tabVisible[static_cast<std::size_t>(tab)]);
  BannerPlaceHolderPanel_->setVisible(prepared.bannerVisible);
  imgBanner_->setCursor(prepared.bannerHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
  placeControls(prepared.bannerVisible ? layout::BannerPlaceHolderHeight : 0);
  setFixedSize(prepared.windowWidth, prepared.windowHeight);
  gbPlaylist_->setFixedHeight(prepared.gbPlaylistHeight);
  for (const PreparedControl& control : preparedControls(prepared)) {
    auto* widget = findChild<QWidget*>(qtText(control.name));
    if (widget == nullptr) continue;
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
  }
  controller_.bind(model);
}

void ConfigurationPanel::startEffectPreview(const EffectPreviewServices& services) {
  controller_.startEffectPreview(services, *ImgPreviewTrans_);
}

void ConfigurationPanel::bindControl(QWidget* widget, std::string_view name) {
  const ControlBinding* binding = findBinding(name);
  if (binding == nullptr) return;
  bound_.emplace_back(binding->name, widget);
  const auto changed = [this, name = binding->name](int value, int item = 0) {
    controller_.changed(name, value, item);
  };
  switch (binding->kind) {
    case ControlKind::CheckBox:
      connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this, changed);
      break;
    case ControlKind::RadioButton:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
              [changed] { changed(1); });
      break;
    case ControlKind::SpinBox:
      connect(static_cast<QSpinBox*>(widget), &QSpinBox::valueChanged, this, changed);
      break;
    case ControlKind::TrackBar:
      connect(static_cast<QSlider*>(widget), &QSlider::valueChanged, this, changed);
      break;
    case ControlKind::CheckList: {
      auto* list = static_cast<QListWidget*>(widget);
      connect(list, &QListWidget::itemChanged, this, [list, changed](QListWidgetItem* item) {
        changed(item->checkState() == Qt::Checked, list->row(item));
      });
      break;
    }
    case ControlKind::PushButton:  // its clicks, see button()
    case ControlKind::GroupBox:
      break;
  }
}

void ConfigurationPanel::showValue(const ControlBinding& control, int item, int value) {
  const auto found = std::ranges::find(bound_, control.name, &decltype(bound_)::value_type::first);
  if (found == bound_.end()) return;
  QWidget* widget = found->second;
  switch (control.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      static_cast<QAbstractButton*>(widget)->setChecked(value != 0);
      break;
    case ControlKind::SpinBox:
      static_cast<QSpinBox*>(widget)->setValue(value);
      break;
    case ControlKind::TrackBar:
      static_cast<QSlider*>(widget)->setValue(value);
      break;
    case ControlKind::CheckList:
      static_cast<QListWidget*>(widget)->item(item)->setCheckState(value != 0 ? Qt::Checked
                                                                              : Qt::Unchecked);
      break;
    case ControlKind::PushButton:
    case ControlKind::GroupBox:
      break;
  }
}

void ConfigurationPanel::showEnabled(const ControlBinding& control, bool enabled) {
  const auto found = std::ranges::find(bound_, control.name, &decltype(bound_)::value_type::first);
  if (found != bound_.end()) found->second->setEnabled(enabled);
}

}  // namespace glimmer
