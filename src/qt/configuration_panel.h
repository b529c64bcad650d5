#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

namespace glimmer {

// The configuration dialog's contents while the settings widgets are still to come: the Close
// button, which saves the settings as every way of closing the dialog does.
class ConfigurationPanel : public QWidget {
 public:
  explicit ConfigurationPanel(QWidget* parent);

  std::function<void()> onClose;
  QPushButton& closeButton() { return *closeButton_; }
  void retranslate();

 private:
  QPushButton* closeButton_;
};

}  // namespace glimmer
