#include "core/transitions/start_transition.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/transitions/transition_random.h"
#include "core/transitions/transition_state.h"

namespace glimmer {
namespace {

void waitWhileRunning(UiDispatcher& ui) {
  while (TransRunning.load()) ui.processMessages();
}

void copyAtOnce(WindowSurface& target, const Bitmap32& picture) {
  target.copyRect(picture.bounds(), picture, picture.bounds());
  TransRunning.store(false);
}

}  // namespace

TTransThread* StartTransition(const TransitionServices& services, WindowSurface& target,
                              const Bitmap32& picture, int effectNo, int frameDelay, int steps,
                              bool wait) {
  if (TransRunning.load()) {
    TransSkip.store(true);
    waitWhileRunning(services.ui);
  }
  Randomize();
  TransAbort.store(false);
  TransSkip.store(false);
  TransRunning.store(true);
  TransSteps.store(std::max(steps, 1));  // the families divide by N

  if (effectNo == 0) {
    copyAtOnce(target, picture);
    return nullptr;
  }
  std::unique_ptr<TTransThread> thread;
  try {
    thread = TTransThread::Create(services, effectNo, target, picture, frameDelay);
  } catch (...) {
    // No memory for the pictures: show the new picture without a transition.
    copyAtOnce(target, picture);
    return nullptr;
  }
  TTransThread* running = thread.get();
  CurrentTransThread.store(running);
  try {
    TTransThread::Start(std::move(thread));
  } catch (...) {
    // The worker could not be started (the object is freed with the unique_ptr).
    CurrentTransThread.store(nullptr);
    copyAtOnce(target, picture);
    return nullptr;
  }
  if (!wait) return running;
  waitWhileRunning(services.ui);
  return nullptr;
}

}  // namespace glimmer
