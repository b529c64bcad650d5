#pragma once

#include <functional>

namespace glimmer {

// Hands work from a worker thread to the UI thread, the only thread that paints windows.
class UiDispatcher {
 public:
  virtual ~UiDispatcher() = default;

  // Called from a worker thread: runs call on the UI thread and returns when it has run. An
  // exception thrown by call is rethrown here, on the worker. Must not be called on the UI
  // thread itself.
  virtual void synchronize(const std::function<void()>& call) = 0;

  // Called from any thread: queues call to run on the UI thread later and returns at once.
  virtual void post(std::function<void()> call) = 0;

  // Called on the UI thread: handles the calls and events waiting for it, first waiting until
  // at least one is there. Lets a UI-thread loop wait for a worker without blocking its paints.
  virtual void processMessages() = 0;

  // True where waiting on the UI thread costs the user nothing (a virtual clock, no real input):
  // the UI thread then waits for its workers' results, so that such a run takes the same course
  // whatever the workers' speed. Elsewhere long work never makes the UI thread wait.
  virtual bool waitingIsFree() const { return false; }
};

}  // namespace glimmer
