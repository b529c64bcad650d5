#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/config/config_captions.h"
#include "core/config/config_layout.h"
#include "core/transitions/effect_captions.h"
#include "qt/configuration_panel.h"
#include "qt/qt_text.h"
#include "qt/seconds_spin_box.h"

// The five tabs of the configuration panel, each with its controls bound to the model's handlers.
namespace glimmer {
namespace {

namespace layout = config_layout;

}  // namespace

QWidget* ConfigurationPanel::makeGeneralTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox3 = groupBox(page, "GroupBox3");
  auto* duration = new QHBoxLayout(GroupBox3);
  auto* Label12 = label(GroupBox3, "Label12");
  edSeconds_ = new SecondsSpinBox(GroupBox3);
  edSeconds_->setObjectName("edSeconds");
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

}  // namespace glimmer
