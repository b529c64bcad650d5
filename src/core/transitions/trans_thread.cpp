#include "core/transitions/trans_thread.h"

#include <utility>

#include "core/transitions/effect_registry.h"
#include "core/transitions/picture_pool.h"

namespace glimmer {

std::unique_ptr<TTransThread> TTransThread::Create(const TransitionServices& services, int effectNo,
                                                   WindowSurface& target, const Bitmap32& picture,
                                                   int frameDelay, int steps) {
  Bitmap32 newPicture = TransitionPicturePool::take(picture.width(), picture.height());
  newPicture = picture;
  Bitmap32 oldPicture = TransitionPicturePool::take(picture.width(), picture.height());
  // Whatever the window shows there now, whatever painted it, is the starting frame.
  target.captureRect(picture.bounds(), oldPicture, oldPicture.bounds());
  return std::unique_ptr<TTransThread>(new TTransThread(
      services, effectNo, target, std::move(newPicture), std::move(oldPicture), frameDelay, steps));
}

TTransThread::TTransThread(const TransitionServices& services, int effectNo, WindowSurface& target,
                           Bitmap32 newPicture, Bitmap32 oldPicture, int frameDelay, int steps)
    : services_(services),
      EffectNo(effectNo),
      frames_(std::move(newPicture), std::move(oldPicture), target, services.ui, services.clock,
              services.control, frameDelay, steps) {
  ++services_.control.LiveThreads;
}

TTransThread::~TTransThread() {
  if (worker_.joinable()) {
    if (worker_.get_id() == std::this_thread::get_id()) {
      worker_.detach();
    } else {
      worker_.join();
    }
  }
  --services_.control.LiveThreads;
}

void TTransThread::Start(std::unique_ptr<TTransThread> thread) {
  TTransThread* running = thread.get();
  const std::lock_guard gate(running->startGate_);
  running->worker_ = std::thread([running] {
    { const std::lock_guard passed(running->startGate_); }  // worker_ is assigned by now
    running->Execute();
  });
  thread.release();  // the worker owns it now; terminate() hands it to the UI thread
}

void TTransThread::Execute() {
  try {
    runSteps();
  } catch (...) {
    // A failure ends the transition silently and without the final copy: the window keeps
    // the last frame drawn until it is next repainted.
  }
  frames_.releasePictures();
  services_.control.CurrentTransThread.store(nullptr);
  services_.control.TransRunning.store(false);
  terminate();
}

void TTransThread::runSteps() {
  if (EffectNo < 0 || EffectNo > kEffectCount) EffectNo = 1 + Random(kEffectCount);
  frames_.SrcRect = frames_.DstRect = Rect{};
  if (EffectNo == 0) {
    // No family: one whole copy. TransRunning stays set until the clean-up so that no second
    // transition can start while this thread still paints.
    paintWholeNewPicture();
  } else {
    services_.runEffect(frames_, EffectNo);
  }
  if (!services_.control.TransNoFinalCopy.load()) paintWholeNewPicture();
}

void TTransThread::paintWholeNewPicture() {
  frames_.SrcRect = frames_.DstRect = Rect{0, 0, frames_.PicWidth, frames_.PicHeight};
  frames_.PaintNew();
}

void TTransThread::terminate() {
  try {
    services_.ui.post([this] { finishOnUiThread(); });
  } catch (...) {
    // No way to reach the UI thread: free the object here, without a termination handler.
    worker_.detach();
    delete this;
  }
}

void TTransThread::finishOnUiThread() {
  const std::unique_ptr<TTransThread> self(this);
  if (worker_.joinable()) worker_.join();
  if (OnTerminate) OnTerminate();  // a failure here still frees the object
}

}  // namespace glimmer
