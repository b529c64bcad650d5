#pragma once

#include <atomic>
#include <cstdint>

namespace glimmer {

class TTransThread;

// Process-wide state shared by the UI thread and the transition worker. The UI thread sets the
// stop flags at any moment; the worker polls them once per frame and in every FrameWait sleep.

// A transition is in progress (from StartTransition to the end of the worker's clean-up).
inline std::atomic<bool> TransRunning{false};
// Stop the running transition; for the slideshow it also means the saver is finishing.
inline std::atomic<bool> TransAbort{false};
// Stop the running transition early; the new picture is still shown whole.
inline std::atomic<bool> TransSkip{false};
// Suppress the final full copy of the new picture. Set once when the saver finishes, never
// cleared.
inline std::atomic<bool> TransNoFinalCopy{false};
// Step count N of the current transition, always at least 1.
inline std::atomic<std::int32_t> TransSteps{1};
// The running transition thread, or null.
inline std::atomic<TTransThread*> CurrentTransThread{nullptr};

inline bool transitionStopRequested() {
  return TransAbort.load(std::memory_order_relaxed) || TransSkip.load(std::memory_order_relaxed);
}

}  // namespace glimmer
