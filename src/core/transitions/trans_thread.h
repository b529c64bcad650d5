#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/graphics/bitmap32.h"
#include "core/platform/window_surface.h"
#include "core/transitions/transition_frames.h"
#include "core/transitions/transition_services.h"

namespace glimmer {

// One transition on its own worker thread. Made and started by StartTransition; it frees
// itself on the UI thread after its termination handler has run.
class TTransThread {
 public:
  // Construction, on the caller's (UI) thread: copies the new picture and captures what target
  // shows under it as the old picture. The worker is not running yet.
  static std::unique_ptr<TTransThread> Create(const TransitionServices& services, int effectNo,
                                              WindowSurface& target, const Bitmap32& picture,
                                              int frameDelay, int steps);

  TTransThread(const TTransThread&) = delete;
  TTransThread& operator=(const TTransThread&) = delete;
  ~TTransThread();

  // Starts the worker and hands the object over to it: from here on it frees itself.
  static void Start(std::unique_ptr<TTransThread> thread);

  // Runs on the UI thread after Execute has ended. Set it on the UI thread only, before the UI
  // thread next processes messages.
  std::function<void()> OnTerminate;

  const TransitionFrames& frames() const { return frames_; }

 private:
  TTransThread(const TransitionServices& services, int effectNo, WindowSurface& target,
               Bitmap32 newPicture, Bitmap32 oldPicture, int frameDelay, int steps);

  void Execute();
  void runSteps();
  void paintWholeNewPicture();
  void terminate();
  void finishOnUiThread();

  TransitionServices services_;
  int EffectNo;
  TransitionFrames frames_;
  std::thread worker_;
  // Held by Start until worker_ is assigned; the worker passes through it before its body runs.
  // A mutex rather than an atomic wait: MinGW's C++ library (GCC 12) tests an atomic's value
  // outside the lock its notification never takes, so a notification can fall between the test
  // and the wait, and the worker waited for ever (seen under load under Wine).
  std::mutex startGate_;
};

}  // namespace glimmer
