/*
 * Ends any running transition, resets the stop flags, then copies the picture at once or starts a
 * worker. TransRunning links these steps: it is set here and cleared by the worker or copyAtOnce.
 * Both waits poll it while they keep processing UI messages.
 */
#include "core/transitions/start_transition.h"

#include <memory>
#include <utility>

#include "core/transitions/transition_random.h"

namespace glimmer {
namespace {

// A plain blocking wait could hang, because the worker's paints need this thread to process
// messages.
void waitWhileRunning(const TransitionServices& services) {
  while (services.control.TransRunning.load()) services.ui.processMessages();
}

void copyAtOnce(TransitionControl& control, WindowSurface& target, const Bitmap32& picture) {
  target.copyRect(picture.bounds(), picture, picture.bounds());
  control.TransRunning.store(false);
}

}  // namespace

TTransThread* StartTransition(const TransitionServices& services, WindowSurface& target,
                              const Bitmap32& picture, int effectNo, int frameDelay, int steps,
                              bool wait) {
  TransitionControl& control = services.control;
  if (control.TransRunning.load()) {
    control.TransSkip.store(true);
    waitWhileRunning(services);
  }
  Randomize();
  // Cleared only after the old worker has ended, which could otherwise miss the skip.
  control.TransAbort.store(false);
  control.TransSkip.store(false);
  control.TransRunning.store(true);

  if (effectNo == 0) {
    copyAtOnce(control, target, picture);
    return nullptr;
  }
  std::unique_ptr<TTransThread> thread;
  try {
    thread = TTransThread::Create(services, effectNo, target, picture, frameDelay, steps);
  } catch (...) {
    // No memory for the pictures: show the new picture without a transition.
    copyAtOnce(control, target, picture);
    return nullptr;
  }
  TTransThread* running = thread.get();
  // Stored before Start: the worker clears it at its end, and a later store could undo that.
  control.CurrentTransThread.store(running);
  try {
    TTransThread::Start(std::move(thread));
  } catch (...) {
    // The worker could not be started (the object is freed with the unique_ptr).
    control.CurrentTransThread.store(nullptr);
    copyAtOnce(control, target, picture);
    return nullptr;
  }
  if (!wait) return running;
  waitWhileRunning(services);
  return nullptr;
}

}  // namespace glimmer
