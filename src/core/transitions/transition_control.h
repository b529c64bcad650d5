#pragma once

#include <atomic>

namespace glimmer {

class TTransThread;

// The flags that one owner of transitions (the slideshow, or the configuration dialog's live
// effect preview) shares with its transition worker. The owner's UI thread sets the stop flags
// at any moment; the worker polls them once per frame and in every FrameWait sleep. Each owner
// has its own, so a preview can run while the slideshow's transitions are left alone.
class TransitionControl {
 public:
  TransitionControl() = default;
  TransitionControl(const TransitionControl&) = delete;
  TransitionControl& operator=(const TransitionControl&) = delete;

  // A transition is in progress (from StartTransition to the end of the worker's clean-up).
  std::atomic<bool> TransRunning{false};
  // Stop the running transition; for the slideshow it also means the saver is finishing.
  std::atomic<bool> TransAbort{false};
  // Stop the running transition early; the new picture is still shown whole.
  std::atomic<bool> TransSkip{false};
  // Suppress the final full copy of the new picture. Set once when the saver finishes, never
  // cleared.
  std::atomic<bool> TransNoFinalCopy{false};
  // The running transition thread, or null.
  std::atomic<TTransThread*> CurrentTransThread{nullptr};
  // Transition thread objects of this control not yet freed (they free themselves on the UI
  // thread after their termination handler, a little after TransRunning is cleared).
  std::atomic<int> LiveThreads{0};

  bool stopRequested() const {
    return TransAbort.load(std::memory_order_relaxed) || TransSkip.load(std::memory_order_relaxed);
  }

  // Back to the idle state of a control that has run nothing.
  void reset() {
    TransRunning = false;
    TransAbort = false;
    TransSkip = false;
    TransNoFinalCopy = false;
    CurrentTransThread = nullptr;
  }
};

}  // namespace glimmer
