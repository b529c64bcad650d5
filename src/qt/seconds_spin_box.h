#pragma once

#include <QSpinBox>

namespace glimmer {

// The seconds field: a number typed past the range becomes the range's end at once (99 shows
// 60) instead of the key being refused, and one below it becomes the lowest value when the
// field is left, by the settings panel's rule (SettingsPanel::secondsOfTypedText).
class SecondsSpinBox final : public QSpinBox {
 public:
  explicit SecondsSpinBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;
};

}  // namespace glimmer
