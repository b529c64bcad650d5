#include "qt/pres_panel.h"

#include <QHBoxLayout>
#include <string_view>
#include <utility>

#include "core/app/front_end_support.h"
#include "qt/qt_text.h"
#include "qt/toolbar_icons.h"

namespace glimmer {
namespace {

constexpr std::array AllActions{PresAction::Play, PresAction::Pause, PresAction::Back,
                                PresAction::Next, PresAction::Close};

}  // namespace

PresPanel::PresPanel(QWidget* parent, std::function<void(PresAction)> onAction)
    : QFrame(parent), onAction_(std::move(onAction)), toolBar_(new QToolBar(this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolBar_->setIconSize({24, 24});
  addAction(PresAction::Play);
  addAction(PresAction::Pause);
  toolBar_->addSeparator();
  addAction(PresAction::Back);
  addAction(PresAction::Next);
  toolBar_->addSeparator();
  addAction(PresAction::Close);
  // The slideshow starts playing.
  action(PresAction::Play).setEnabled(false);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(toolBar_);
  retranslate();
  adjustSize();
  hide();
}

QAction* PresPanel::addAction(PresAction which) {
  QAction* created = toolBar_->addAction(presActionIcon(which), QString());
  actions_[static_cast<std::size_t>(which)] = created;
  QObject::connect(created, &QAction::triggered, this, [this, which] {
    if (onAction_) onAction_(which);
  });
  return created;
}

void PresPanel::retranslate() {
  for (PresAction which : AllActions)
    action(which).setText(translatedCaption(presActionCaption(which)));
  // The buttons announce their new sizes through posted events only; the layouts are asked
  // now, so that the panel is as wide as its captions before anyone places it.
  toolBar_->layout()->invalidate();
  toolBar_->updateGeometry();
  layout()->invalidate();
  adjustSize();
}

}  // namespace glimmer
