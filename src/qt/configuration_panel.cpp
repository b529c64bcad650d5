#include "qt/configuration_panel.h"

#include <QHBoxLayout>

#include "qt/qt_text.h"

namespace glimmer {

ConfigurationPanel::ConfigurationPanel(QWidget* parent)
    : QWidget(parent), closeButton_(new QPushButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->addStretch();
  layout->addWidget(closeButton_);
  closeButton_->setDefault(true);
  QObject::connect(closeButton_, &QPushButton::clicked, this, [this] {
    if (onClose) onClose();
  });
  retranslate();
}

void ConfigurationPanel::retranslate() {
  // The caption has no accelerator: Enter and Esc press the button.
  closeButton_->setText(translatedCaption("Close"));
}

}  // namespace glimmer
