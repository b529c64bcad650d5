#include <string>
#include <vector>

#include "core/app/saver_file.h"
#include "core/app/saver_main.h"

namespace glimmer {

void TSSWindow::ActNextExecute() {
  presenter_.skipRunningTransition();
  clock_.tickSoon();
}

void TSSWindow::ActBackExecute() {
  presenter_.skipRunningTransition();
  if (sequencer_) {
    sequencer_->ItemCounter = sequencer_->LastCounter;
    sequencer_->GoBack = true;
  }
  ChooseNextCounter();
  clock_.tickSoon();
}

void TSSWindow::ActPlayExecute() {
  toolbar_.play();
  if (presenter_.transitionRunning()) return;
  clock_.tickSoon();
}

void TSSWindow::ActPauseExecute() {
  toolbar_.pause();
  clock_.stop();
  presenter_.transitions().TransSkip.store(true);
}

void TSSWindow::ActCloseExecute() {
  Close();
}

void TSSWindow::PresPanelHideTimerTimer() {
  if (toolbar_.hideUnlessPointed()) SetCursorVisible(false);
}

void TSSWindow::ApplicationEventsMinimize() {
  if (!SaverActive_) return;
  services_.window.hideWindow();
  // A fresh run without role arguments: a presentation starts again, a saver opens its settings.
  // A saver played through --file is started the same way by the runtime that plays it.
  const auto program = ownExecutablePath();
  std::vector<std::string> arguments;
  if (mode_.saverFile) arguments = {"--file", saverFile_.string()};
  services_.shell.startProgram(program, arguments);
  Close();
}

}  // namespace glimmer
