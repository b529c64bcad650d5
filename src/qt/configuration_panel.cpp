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

void setChecked(QAbstractButton* button, bool checked) {
  button->setChecked(checked);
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
  imgBanner_->clicked = [this] {
    if (onBannerClick) onBannerClick();
  };
}

void ConfigurationPanel::makeButtons(QWidget* parent) {
  btnAbout_ = button(parent, "btnAbout");
  btnAbout_->setGeometry(toQRect(layout::btnAbout));
  btnWebsite_ = button(parent, "btnWebsite");
  btnWebsite_->setGeometry(toQRect(layout::btnWebsite));
  btnClose_ = button(parent, "btnClose");
  btnClose_->setGeometry(toQRect(layout::btnClose));
  // Enter and Esc press it: the default button here, Esc through the window.
  btnClose_->setDefault(true);
  connect(btnAbout_, &QPushButton::clicked, this, [this] {
    if (onAbout) onAbout();
  });
  connect(btnWebsite_, &QPushButton::clicked, this, [this] {
    if (onWebsite) onWebsite();
  });
  connect(btnClose_, &QPushButton::clicked, this, [this] {
    if (onClose) onClose();
  });
}

void ConfigurationPanel::placeControls(int top) {
  ConfigControlsPanel_->setGeometry(0, top, layout::CfgBoxWidth, layout::CfgBoxHeight - top);
}

QWidget* ConfigurationPanel::makeGeneralTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox3 = groupBox(page, "GroupBox3");
  auto* duration = new QHBoxLayout(GroupBox3);
  auto* Label12 = label(GroupBox3, "Label12");
  edSeconds_ = new QSpinBox(GroupBox3);
  edSeconds_->setObjectName("edSeconds");
  edSeconds_->setRange(SettingsPanel::SecondsMin, SettingsPanel::SecondsMax);
  Label12->setBuddy(edSeconds_);
  duration->addWidget(Label12);
  duration->addWidget(edSeconds_);
  duration->addWidget(label(GroupBox3, "Label13"));
  duration->addStretch();
  connect(edSeconds_, &QSpinBox::valueChanged, this,
          [this](int value) { change([value](SettingsPanel& m) { m.setSeconds(value); }); });

  auto* gbOrder = groupBox(page, "gbOrder");
  auto* order = new QVBoxLayout(gbOrder);
  const std::pair<QRadioButton**, OrderButton> orders[] = {
      {&rbSequential_, OrderButton::Sequential},
      {&rbRandom_, OrderButton::Random},
      {&rbMixed_, OrderButton::Mixed}};
  const char* orderNames[] = {"rbSequential", "rbRandom", "rbMixed"};
  for (int i = 0; i < 3; ++i) {
    auto [widget, value] = orders[i];
    *widget = radioButton(gbOrder, orderNames[i]);
    order->addWidget(*widget);
    connect(*widget, &QRadioButton::clicked, this, [this, value = value] {
      change([value](SettingsPanel& m) {
        m.order = value;
        m.rbSequentialClick();
      });
    });
  }

  auto* GroupBox2 = groupBox(page, "GroupBox2");
  auto* startup = new QVBoxLayout(GroupBox2);
  cbDesktop_ = checkBox(GroupBox2, "cbDesktop");
  startup->addWidget(cbDesktop_);
  connect(cbDesktop_, &QCheckBox::clicked, this,
          [this](bool on) { change([on](SettingsPanel& m) { m.cbDesktop = on; }); });

  column->addWidget(GroupBox3);
  column->addWidget(gbOrder);
  column->addWidget(GroupBox2);
  column->addStretch();
  return page;
}

QWidget* ConfigurationPanel::makePositionTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* gbSize = groupBox(page, "gbSize");
  auto* sizes = new QVBoxLayout(gbSize);
  const std::pair<QRadioButton**, SizeButton> sizeButtons[] = {
      {&rbSizeResize_, SizeButton::Resize},
      {&rbSizeResizeBig_, SizeButton::ResizeBig},
      {&rbSizeStretch_, SizeButton::Stretch},
      {&rbSizeNone_, SizeButton::None}};
  const char* sizeNames[] = {"rbSizeResize", "rbSizeResizeBig", "rbSizeStretch", "rbSizeNone"};
  for (int i = 0; i < 4; ++i) {
    auto [widget, value] = sizeButtons[i];
    *widget = radioButton(gbSize, sizeNames[i]);
    sizes->addWidget(*widget);
    connect(*widget, &QRadioButton::clicked, this, [this, value = value] {
      change([value](SettingsPanel& m) {
        m.size = value;
        m.rbSizeResizeClick();
      });
    });
  }
  sizes->addWidget(label(gbSize, "Label37"));

  gbPosition_ = groupBox(page, "gbPosition");
  auto* positions = new QVBoxLayout(gbPosition_);
  rbPosCenter_ = radioButton(gbPosition_, "rbPosCenter");
  rbPosRandom_ = radioButton(gbPosition_, "rbPosRandom");
  positions->addWidget(rbPosCenter_);
  positions->addWidget(rbPosRandom_);
  for (auto [widget, value] : {std::pair{rbPosCenter_, PositionButton::Center},
                               std::pair{rbPosRandom_, PositionButton::Random}}) {
    connect(widget, &QRadioButton::clicked, this, [this, value = value] {
      change([value](SettingsPanel& m) {
        m.position = value;
        m.rbPosCenterClick();
      });
    });
  }
  column->addWidget(gbSize);
  column->addWidget(gbPosition_);
  column->addStretch();
  return page;
}

QWidget* ConfigurationPanel::makeEffectsTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox9 = groupBox(page, "GroupBox9");
  auto* selection = new QGridLayout(GroupBox9);
  lbEffects_ = new QListWidget(GroupBox9);
  lbEffects_->setObjectName("lbEffects");
  for (int effectNo = 1; effectNo <= EffectCount; ++effectNo) {
    auto* item = new QListWidgetItem(qtText(EffectCaption(effectNo)), lbEffects_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, layout::lbEffectsItemHeight));
  }
  connect(lbEffects_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (syncing_) return;
    const int index = lbEffects_->row(item);
    const bool on = item->checkState() == Qt::Checked;
    change([index, on](SettingsPanel& m) { m.lbEffects[static_cast<std::size_t>(index)] = on; });
  });
  connect(lbEffects_, &QListWidget::itemClicked, this, [this] { lbEffectsClick(); });
  connect(lbEffects_, &QListWidget::currentRowChanged, this, [this] { lbEffectsClick(); });
  auto* btnSelectAll = button(GroupBox9, "btnSelectAll");
  auto* btnSelectNone = button(GroupBox9, "btnSelectNone");
  connect(btnSelectAll, &QPushButton::clicked, this,
          [this] { change([](SettingsPanel& m) { m.btnSelectAllClick(); }); });
  connect(btnSelectNone, &QPushButton::clicked, this,
          [this] { change([](SettingsPanel& m) { m.btnSelectNoneClick(); }); });
  auto* Panel3 = new QFrame(GroupBox9);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel3->setLineWidth(1);
  auto* framed = new QVBoxLayout(Panel3);
  framed->setContentsMargins(1, 1, 1, 1);
  ImgPreviewTrans_ = new SurfaceWidget(Panel3);
  ImgPreviewTrans_->setObjectName("ImgPreviewTrans");
  ImgPreviewTrans_->setFixedSize(layout::PreviewWidth, layout::PreviewHeight);
  framed->addWidget(ImgPreviewTrans_);
  selection->addWidget(lbEffects_, 0, 0, 4, 1);
  selection->addWidget(btnSelectAll, 0, 1);
  selection->addWidget(btnSelectNone, 1, 1);
  selection->addWidget(Panel3, 2, 1);
  selection->setRowStretch(3, 1);

  auto* GroupBox6 = groupBox(page, "GroupBox6");
  auto* speed = new QHBoxLayout(GroupBox6);
  tbEffectSpeed_ = new QSlider(Qt::Horizontal, GroupBox6);
  tbEffectSpeed_->setObjectName("tbEffectSpeed");
  tbEffectSpeed_->setRange(SettingsPanel::SpeedMin, SettingsPanel::SpeedMax);
  tbEffectSpeed_->setPageStep(1);
  tbEffectSpeed_->setTickPosition(QSlider::TicksBelow);
  speed->addWidget(label(GroupBox6, "Label16"));
  speed->addWidget(tbEffectSpeed_);
  speed->addWidget(label(GroupBox6, "Label26"));
  connect(tbEffectSpeed_, &QSlider::valueChanged, this,
          [this](int value) { change([value](SettingsPanel& m) { m.setEffectSpeed(value); }); });
  column->addWidget(GroupBox9, 1);
  column->addWidget(GroupBox6);
  return page;
}

QWidget* ConfigurationPanel::makeSoundTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox10 = groupBox(page, "GroupBox10");
  auto* general = new QVBoxLayout(GroupBox10);
  cbMute_ = checkBox(GroupBox10, "cbMute");
  general->addWidget(cbMute_);

  gbPlaylist_ = groupBox(page, "gbPlaylist");
  auto* playlist = new QGridLayout(gbPlaylist_);
  rbPlayBuiltIn_ = radioButton(gbPlaylist_, "rbPlayBuiltIn");
  rbPlayMyOwn_ = radioButton(gbPlaylist_, "rbPlayMyOwn");
  btnPlaylistEditor_ = button(gbPlaylist_, "btnPlaylistEditor");
  cbLoop_ = checkBox(gbPlaylist_, "cbLoop");
  cbShuffle_ = checkBox(gbPlaylist_, "cbShuffle");
  cbPlayOneRandom_ = checkBox(gbPlaylist_, "cbPlayOneRandom");
  playlist->addWidget(rbPlayBuiltIn_, 0, 0);
  playlist->addWidget(rbPlayMyOwn_, 1, 0);
  playlist->addWidget(btnPlaylistEditor_, 1, 1);
  // The check boxes keep to the group's bottom edge, so a lower group loses the space above them.
  playlist->setRowStretch(2, 1);
  playlist->addWidget(cbLoop_, 3, 0, 1, 2);
  playlist->addWidget(cbShuffle_, 4, 0, 1, 2);
  playlist->addWidget(cbPlayOneRandom_, 5, 0, 1, 2);
  connect(rbPlayBuiltIn_, &QRadioButton::clicked, this,
          [this] { change([](SettingsPanel& m) { m.rbPlayMyOwn = false; }); });
  connect(rbPlayMyOwn_, &QRadioButton::clicked, this,
          [this] { change([](SettingsPanel& m) { m.rbPlayMyOwn = true; }); });
  connect(btnPlaylistEditor_, &QPushButton::clicked, this, [this] {
    if (onPlaylistEditor) onPlaylistEditor();
  });
  const std::pair<QCheckBox*, bool SettingsPanel::*> boxes[] = {
      {cbMute_, &SettingsPanel::cbMute},
      {cbLoop_, &SettingsPanel::cbLoop},
      {cbShuffle_, &SettingsPanel::cbShuffle},
      {cbPlayOneRandom_, &SettingsPanel::cbPlayOneRandom}};
  for (auto [box, field] : boxes) {
    connect(box, &QCheckBox::clicked, this, [this, field = field](bool on) {
      change([field, on](SettingsPanel& m) { m.*field = on; });
    });
  }
  column->addWidget(GroupBox10);
  column->addWidget(gbPlaylist_);
  column->addStretch();
  return page;
}

QWidget* ConfigurationPanel::makeBehaviorTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox12 = groupBox(page, "GroupBox12");
  auto* exits = new QVBoxLayout(GroupBox12);
  const std::tuple<QCheckBox**, const char*, ExitBox, bool SettingsPanel::*> exitBoxes[] = {
      {&cbExitMouseMove_, "cbExitMouseMove", ExitBox::MouseMove, &SettingsPanel::cbExitMouseMove},
      {&cbExitMouseButton_, "cbExitMouseButton", ExitBox::MouseButton,
       &SettingsPanel::cbExitMouseButton},
      {&cbExitKeyboard_, "cbExitKeyboard", ExitBox::Keyboard, &SettingsPanel::cbExitKeyboard},
      {&cbExitEscape_, "cbExitEscape", ExitBox::Escape, &SettingsPanel::cbExitEscape}};
  for (auto [widget, name, box, field] : exitBoxes) {
    *widget = checkBox(GroupBox12, name);
    exits->addWidget(*widget);
    connect(*widget, &QCheckBox::clicked, this, [this, box = box, field = field](bool on) {
      // The model's handler makes the click itself, from the state before it.
      change([box, field, on](SettingsPanel& m) {
        m.*field = !on;
        m.cbExitKeyboardClick(box);
      });
    });
  }
  gbDualMonitor_ = new QGroupBox(page);
  gbDualMonitor_->setObjectName("gbDualMonitor");
  // Not retitled by the translation table.
  gbDualMonitor_->setTitle(qtText(ConfigCaption("gbDualMonitor")));
  auto* dual = new QVBoxLayout(gbDualMonitor_);
  cbDisableDualMonitor_ = checkBox(gbDualMonitor_, "cbDisableDualMonitor");
  dual->addWidget(cbDisableDualMonitor_);
  connect(cbDisableDualMonitor_, &QCheckBox::clicked, this,
          [this](bool on) { change([on](SettingsPanel& m) { m.cbDisableDualMonitor = on; }); });
  gbDualMonitor_->hide();
  column->addWidget(GroupBox12);
  column->addWidget(gbDualMonitor_);
  column->addStretch();
  return page;
}

QPushButton* ConfigurationPanel::button(QWidget* parent, const char* name) {
  auto* widget = new QPushButton(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  return widget;
}

QCheckBox* ConfigurationPanel::checkBox(QWidget* parent, const char* name) {
  auto* widget = new QCheckBox(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  return widget;
}

QRadioButton* ConfigurationPanel::radioButton(QWidget* parent, const char* name) {
  auto* widget = new QRadioButton(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setText(caption); });
  return widget;
}

QGroupBox* ConfigurationPanel::groupBox(QWidget* parent, const char* name) {
  auto* widget = new QGroupBox(parent);
  captioned(widget, name, [widget](const QString& caption) { widget->setTitle(caption); });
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
  model_ = &model;
  for (int tab = 0; tab < ConfigTabCount; ++tab)
    PageControl_->setTabVisible(tab, prepared.tabVisible[static_cast<std::size_t>(tab)]);
  btnWebsite_->setVisible(prepared.btnWebsiteVisible);
  BannerPlaceHolderPanel_->setVisible(prepared.bannerVisible);
  imgBanner_->setCursor(prepared.bannerHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
  placeControls(prepared.bannerVisible ? layout::BannerPlaceHolderHeight : 0);
  setFixedSize(prepared.windowWidth, prepared.windowHeight);
  gbDualMonitor_->setVisible(prepared.gbDualMonitorVisible);
  gbPlaylist_->setFixedHeight(prepared.gbPlaylistHeight);
  rbPlayBuiltIn_->setVisible(prepared.playlistChoiceVisible);
  rbPlayMyOwn_->setVisible(prepared.playlistChoiceVisible);
  btnPlaylistEditor_->setVisible(prepared.playlistChoiceVisible);
  rbPlayBuiltIn_->setEnabled(prepared.rbPlayBuiltInEnabled);
  cbShuffle_->setVisible(prepared.cbShuffleVisible);
  cbPlayOneRandom_->setVisible(prepared.cbPlayOneRandomVisible);
  syncFromModel();
}

void ConfigurationPanel::syncFromModel() {
  if (model_ == nullptr) return;
  const SettingsPanel& m = *model_;
  syncing_ = true;
  edSeconds_->setValue(m.edSeconds);
  setChecked(rbSequential_, m.order == OrderButton::Sequential);
  setChecked(rbRandom_, m.order == OrderButton::Random);
  setChecked(rbMixed_, m.order == OrderButton::Mixed);
  setChecked(cbDesktop_, m.cbDesktop);
  setChecked(rbSizeResize_, m.size == SizeButton::Resize);
  setChecked(rbSizeResizeBig_, m.size == SizeButton::ResizeBig);
  setChecked(rbSizeStretch_, m.size == SizeButton::Stretch);
  setChecked(rbSizeNone_, m.size == SizeButton::None);
  setChecked(rbPosCenter_, m.position == PositionButton::Center);
  setChecked(rbPosRandom_, m.position == PositionButton::Random);
  gbPosition_->setEnabled(m.gbPositionEnabled);
  for (int i = 0; i < EffectCount; ++i)
    lbEffects_->item(i)->setCheckState(m.lbEffects[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                : Qt::Unchecked);
  tbEffectSpeed_->setValue(m.tbEffectSpeed);
  setChecked(cbMute_, m.cbMute);
  setChecked(rbPlayBuiltIn_, !m.rbPlayMyOwn);
  setChecked(rbPlayMyOwn_, m.rbPlayMyOwn);
  setChecked(cbLoop_, m.cbLoop);
  setChecked(cbShuffle_, m.cbShuffle);
  setChecked(cbPlayOneRandom_, m.cbPlayOneRandom);
  setChecked(cbExitMouseMove_, m.cbExitMouseMove);
  setChecked(cbExitMouseButton_, m.cbExitMouseButton);
  setChecked(cbExitKeyboard_, m.cbExitKeyboard);
  setChecked(cbExitEscape_, m.cbExitEscape);
  setChecked(cbDisableDualMonitor_, m.cbDisableDualMonitor);
  syncing_ = false;
}

void ConfigurationPanel::change(const std::function<void(SettingsPanel&)>& edit) {
  if (syncing_ || model_ == nullptr) return;
  edit(*model_);
  syncFromModel();
}

void ConfigurationPanel::lbEffectsClick() {
  if (syncing_ || preview_ == nullptr) return;
  const int row = lbEffects_->currentRow();
  preview_->setSelectedIndex(row >= 0 ? std::optional<int>(row) : std::nullopt);
  preview_->lbEffectsClick();
}

}  // namespace glimmer
