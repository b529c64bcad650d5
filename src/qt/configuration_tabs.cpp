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

// The five tabs of the configuration panel: where each control sits. The bound ones get their
// behaviour from the binding table by name (ConfigurationPanel::bindControl).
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
  auto* edSeconds = new SecondsSpinBox(GroupBox3);
  edSeconds->setObjectName("edSeconds");
  bindControl(edSeconds, "edSeconds");
  Label12->setBuddy(edSeconds);
  duration->addWidget(Label12);
  duration->addWidget(edSeconds);
  duration->addWidget(label(GroupBox3, "Label13"));
  duration->addStretch();

  auto* gbOrder = groupBox(page, "gbOrder");
  auto* order = new QVBoxLayout(gbOrder);
  for (const char* name : {"rbSequential", "rbRandom", "rbMixed"})
    order->addWidget(radioButton(gbOrder, name));

  auto* GroupBox2 = groupBox(page, "GroupBox2");
  auto* startup = new QVBoxLayout(GroupBox2);
  startup->addWidget(checkBox(GroupBox2, "cbDesktop"));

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
  for (const char* name : {"rbSizeResize", "rbSizeResizeBig", "rbSizeStretch", "rbSizeNone"})
    sizes->addWidget(radioButton(gbSize, name));
  sizes->addWidget(label(gbSize, "Label37"));

  auto* gbPosition = groupBox(page, "gbPosition");
  auto* positions = new QVBoxLayout(gbPosition);
  positions->addWidget(radioButton(gbPosition, "rbPosCenter"));
  positions->addWidget(radioButton(gbPosition, "rbPosRandom"));
  column->addWidget(gbSize);
  column->addWidget(gbPosition);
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
  bindControl(lbEffects_, "lbEffects");
  const auto lbEffectsClick = [this] {
    const int row = lbEffects_->currentRow();
    controller_.lbEffectsClick(row >= 0 ? std::optional<int>(row) : std::nullopt);
  };
  connect(lbEffects_, &QListWidget::itemClicked, this, lbEffectsClick);
  connect(lbEffects_, &QListWidget::currentRowChanged, this, lbEffectsClick);
  auto* btnSelectAll = button(GroupBox9, "btnSelectAll");
  auto* btnSelectNone = button(GroupBox9, "btnSelectNone");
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
  auto* tbEffectSpeed = new QSlider(Qt::Horizontal, GroupBox6);
  tbEffectSpeed->setObjectName("tbEffectSpeed");
  const ControlBinding& speedRange = *findBinding("tbEffectSpeed");
  tbEffectSpeed->setRange(speedRange.minimum, speedRange.maximum);
  tbEffectSpeed->setPageStep(1);
  tbEffectSpeed->setTickPosition(QSlider::TicksBelow);
  bindControl(tbEffectSpeed, "tbEffectSpeed");
  speed->addWidget(label(GroupBox6, "Label16"));
  speed->addWidget(tbEffectSpeed);
  speed->addWidget(label(GroupBox6, "Label26"));
  column->addWidget(GroupBox9, 1);
  column->addWidget(GroupBox6);
  return page;
}

QWidget* ConfigurationPanel::makeSoundTab() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* GroupBox10 = groupBox(page, "GroupBox10");
  auto* general = new QVBoxLayout(GroupBox10);
  general->addWidget(checkBox(GroupBox10, "cbMute"));

  gbPlaylist_ = groupBox(page, "gbPlaylist");
  auto* playlist = new QGridLayout(gbPlaylist_);
  playlist->addWidget(radioButton(gbPlaylist_, "rbPlayBuiltIn"), 0, 0);
  playlist->addWidget(radioButton(gbPlaylist_, "rbPlayMyOwn"), 1, 0);
  playlist->addWidget(button(gbPlaylist_, "btnPlaylistEditor"), 1, 1);
  // The check boxes keep to the group's bottom edge, so a lower group loses the space above them.
  playlist->setRowStretch(2, 1);
  int row = 3;
  for (const char* name : {"cbLoop", "cbShuffle", "cbPlayOneRandom"})
    playlist->addWidget(checkBox(gbPlaylist_, name), row++, 0, 1, 2);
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
  for (const char* name :
       {"cbExitMouseMove", "cbExitMouseButton", "cbExitKeyboard", "cbExitEscape"})
    exits->addWidget(checkBox(GroupBox12, name));
  auto* gbDualMonitor = new QGroupBox(page);
  gbDualMonitor->setObjectName("gbDualMonitor");
  // Not retitled by the translation table.
  gbDualMonitor->setTitle(qtText(ConfigCaption("gbDualMonitor")));
  auto* dual = new QVBoxLayout(gbDualMonitor);
  dual->addWidget(checkBox(gbDualMonitor, "cbDisableDualMonitor"));
  gbDualMonitor->hide();
  column->addWidget(GroupBox12);
  column->addWidget(gbDualMonitor);
  column->addStretch();
  return page;
}

}  // namespace glimmer
