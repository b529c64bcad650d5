#pragma once

#include <QObject>

namespace glimmer {

class TSSWindow;

// The application-wide input filter: every key, mouse movement and button press of the
// application reaches TSSWindow::DeactivateScrSaver while the main window has its filter
// installed. It never takes an event away from its receiver.
class SaverInputFilter final : public QObject {
 public:
  explicit SaverInputFilter(TSSWindow& saver);
  ~SaverInputFilter() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSSWindow& saver_;
};

}  // namespace glimmer
