#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "core/platform/ui_dispatcher.h"

namespace glimmer {

// A UI-thread call queue for front ends without a toolkit event loop (headless runs, tests,
// benchmarks): workers queue calls, the thread that owns the queue runs them when it processes
// messages. The owning thread is the one that constructs the dispatcher.
class QueuedUiDispatcher : public UiDispatcher {
 public:
  QueuedUiDispatcher();

  // A call made from the owning thread itself runs at once instead of waiting for itself.
  void synchronize(const std::function<void()>& call) override;
  void post(std::function<void()> call) override;
  void processMessages() override;

  // Runs the calls that are waiting, waiting up to timeout for the first; false when none came.
  bool processMessagesFor(std::chrono::milliseconds timeout);
  // Runs the calls that are waiting without waiting for more; returns how many ran.
  int processPendingMessages();

  bool onUiThread() const { return std::this_thread::get_id() == uiThread_; }

 private:
  int runQueued(std::unique_lock<std::mutex>& lock);

  const std::thread::id uiThread_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> calls_;
};

}  // namespace glimmer
