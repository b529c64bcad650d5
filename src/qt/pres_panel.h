#pragma once

#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <array>
#include <functional>

#include "core/platform/saver_window.h"

namespace glimmer {

// The presentation toolbar PresPanel: Play, Pause | Back, Next | Close. It exists in every role
// but only the presentation ever shows it.
class PresPanel : public QFrame {
 public:
  // `onAction` runs when an action is clicked.
  PresPanel(QWidget* parent, std::function<void(PresAction)> onAction);

  QAction& action(PresAction which) { return *actions_[static_cast<std::size_t>(which)]; }
  QToolBar& toolBar() { return *toolBar_; }
  // Sets the captions again through the package's translation table.
  void retranslate();

 private:
  QAction* addAction(PresAction which);

  std::function<void(PresAction)> onAction_;
  QToolBar* toolBar_;
  std::array<QAction*, 5> actions_{};
};

}  // namespace glimmer
