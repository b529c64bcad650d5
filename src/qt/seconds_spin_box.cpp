#include "qt/seconds_spin_box.h"

#include "core/settings/settings_panel.h"

namespace glimmer {

SecondsSpinBox::SecondsSpinBox(QWidget* parent) : QSpinBox(parent) {
  setRange(SettingsPanel::SecondsMin, SettingsPanel::SecondsMax);
}

QValidator::State SecondsSpinBox::validate(QString& input, int& position) const {
  const auto seconds =
      SettingsPanel::secondsOfTypedText(input.trimmed().toStdString(), /*leaving=*/false);
  if (seconds && QString::number(*seconds) != input.trimmed()) {
    input = QString::number(*seconds);
    position = static_cast<int>(input.size());
    return QValidator::Acceptable;
  }
  return QSpinBox::validate(input, position);
}

void SecondsSpinBox::fixup(QString& input) const {
  const auto seconds =
      SettingsPanel::secondsOfTypedText(input.trimmed().toStdString(), /*leaving=*/true);
  if (seconds) {
    input = QString::number(*seconds);
    return;
  }
  QSpinBox::fixup(input);
}

}  // namespace glimmer
