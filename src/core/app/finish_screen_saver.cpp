#include "core/app/finish_screen_saver.h"

#include "core/transitions/transition_control.h"

namespace glimmer {

namespace {

// A check that fails to run keeps the saver running: ending it would skip the password.
bool passwordCheckPasses(FinishActions& actions) {
  actions.Suspend();
  bool accepted = false;
  try {
    accepted = actions.passwordAccepted();
  } catch (...) {
    accepted = false;
  }
  actions.Resume();
  return accepted;
}

// Each player is stopped on its own, so one failing player does not leave the others playing.
template <typename Step>
void ignoringFailure(Step step) {
  try {
    step();
  } catch (...) {
  }
}

void stopMedia(FinishActions& actions) {
  ignoringFailure([&] { actions.StopGif(); });
  ignoringFailure([&] { actions.stopVideo(); });
  ignoringFailure([&] { actions.stopMusic(); });
  ignoringFailure([&] { actions.stopEnterSound(); });
}

}  // namespace

FinishOutcome FinishScreenSaver(bool end, TransitionControl& transitions, FinishActions& actions) {
  if (!end) return FinishOutcome::KeepRunning;
  // Read once: a transition that ends while the media stop must still not let the window close
  // without the password check; its end calls back here and the check runs then.
  bool transitionRunning = transitions.TransRunning.load();
  if (!transitionRunning && !passwordCheckPasses(actions)) return FinishOutcome::KeepRunning;
  stopMedia(actions);
  if (transitionRunning) {
    transitions.TransAbort.store(true);
    transitions.TransNoFinalCopy.store(true);
    return FinishOutcome::ClosePending;
  }
  actions.closeMainWindow();
  return FinishOutcome::Closed;
}

}  // namespace glimmer
