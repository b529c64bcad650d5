#include "core/app/saver_file.h"
#include "core/app/saver_main.h"
#include "core/transitions/transition_control.h"

namespace glimmer {
namespace {

constexpr std::uint32_t PresPanelHideDelayMs = 5000;
// Gives the transition worker time to notice TransSkip before the next item starts.
constexpr std::uint32_t SkipWaitMs = 50;

bool insideBounds(Point point, const Rect& bounds) {
  return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top &&
         point.y < bounds.bottom;
}

}  // namespace

void TSSWindow::skipRunningTransition() {
  if (!transitions_.TransRunning.load()) return;
  transitions_.TransSkip.store(true);
  services_.clock.sleep(SkipWaitMs);
}

void TSSWindow::ActNextExecute() {
  skipRunningTransition();
  Timer_->setInterval(1);
  Timer_->setEnabled(true);
}

void TSSWindow::ActBackExecute() {
  skipRunningTransition();
  if (sequencer_) {
    sequencer_->ItemCounter = sequencer_->LastCounter;
    sequencer_->GoBack = true;
  }
  ChooseNextCounter();
  Timer_->setInterval(1);
  Timer_->setEnabled(true);
}

void TSSWindow::ActPlayExecute() {
  PresentationPlaying = true;
  services_.window.setActionEnabled(PresAction::Play, false);
  services_.window.setActionEnabled(PresAction::Pause, true);
  if (transitions_.TransRunning.load()) return;
  Timer_->setInterval(1);
  Timer_->setEnabled(true);
}

void TSSWindow::ActPauseExecute() {
  PresentationPlaying = false;
  services_.window.setActionEnabled(PresAction::Play, true);
  services_.window.setActionEnabled(PresAction::Pause, false);
  Timer_->setEnabled(false);
  transitions_.TransSkip.store(true);
}

void TSSWindow::ActCloseExecute() {
  Close();
}

void TSSWindow::showPresPanel() {
  services_.window.setPresPanelVisible(true);
  services_.events.presentationToolbar(true);
  PresPanelHideTimer_->setInterval(PresPanelHideDelayMs);
  PresPanelHideTimer_->setEnabled(true);
}

void TSSWindow::PresPanelHideTimerTimer() {
  PresPanelHideTimer_->setEnabled(false);
  if (insideBounds(services_.window.cursorPosition(), presPanelBounds())) return;
  services_.window.setPresPanelVisible(false);
  services_.events.presentationToolbar(false);
  SetCursorVisible(false);
}

Rect TSSWindow::presPanelBounds() const {
  const Size screen = services_.window.clientSize();
  const Size panel = services_.window.presPanelSize();
  const Point origin = services_.window.clientOrigin();
  const int left = origin.x + (screen.width - panel.width) / 2;
  const int top = origin.y + screen.height - panel.height - 20;
  return {left, top, left + panel.width, top + panel.height};
}

void TSSWindow::ApplicationEventsMinimize() {
  if (!SaverActive) return;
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
