#pragma once

#include <windows.h>

#include <functional>

namespace glimmer {

// The UI thread's message loop: every message taken from the queue is shown to the input
// filter first, then translated and dispatched as usual (the filter never takes one away). The
// run's own loop and the waits of the UI dispatcher go through the same pump, so the filter sees
// the input of both.
class MessagePump {
 public:
  // Sees each message before it is dispatched.
  std::function<void(const MSG&)> inputFilter;
  // Sees each key message before it is dispatched; true keeps it from being dispatched (the
  // configuration dialog's Enter and Esc).
  std::function<bool(const MSG&)> dialogKeys;

  // Waits for one message and handles it. False when the queue asked to quit (WM_QUIT); the quit
  // request is put back so that an outer loop ends as well.
  bool pumpOne();
  // Handles messages until `done` returns true or the queue asks to quit.
  void runUntil(const std::function<bool()>& done);
  // How many pumps are on the stack: 1 in the run's own loop, more while a step waits inside it.
  int depth() const { return depth_; }

 private:
  int depth_ = 0;
};

}  // namespace glimmer
