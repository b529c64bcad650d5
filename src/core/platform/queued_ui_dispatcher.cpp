#include "core/platform/queued_ui_dispatcher.h"

#include <exception>
#include <memory>
#include <utility>

namespace glimmer {
namespace {

// The hand-back of one synchronised call: the worker waits on it until the UI thread has run
// the call, and takes over any exception it threw.
struct CallCompletion {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::exception_ptr failure;
};

}  // namespace

QueuedUiDispatcher::QueuedUiDispatcher() : uiThread_(std::this_thread::get_id()) {}

void QueuedUiDispatcher::synchronize(const std::function<void()>& call) {
  if (onUiThread()) {
    call();
    return;
  }
  auto completion = std::make_shared<CallCompletion>();
  post([&call, completion] {
    std::exception_ptr failure;
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard lock(completion->mutex);
    completion->failure = failure;
    completion->finished = true;
    completion->done.notify_one();
  });
  std::unique_lock lock(completion->mutex);
  completion->done.wait(lock, [&] { return completion->finished; });
  if (completion->failure) std::rethrow_exception(completion->failure);
}

void QueuedUiDispatcher::post(std::function<void()> call) {
  {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  queued_.notify_one();
}

void QueuedUiDispatcher::processMessages() {
  std::unique_lock lock(mutex_);
  queued_.wait(lock, [this] { return !calls_.empty(); });
  runQueued(lock);
}

bool QueuedUiDispatcher::processMessagesFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!queued_.wait_for(lock, timeout, [this] { return !calls_.empty(); })) return false;
  runQueued(lock);
  return true;
}

int QueuedUiDispatcher::processPendingMessages() {
  std::unique_lock lock(mutex_);
  return runQueued(lock);
}

int QueuedUiDispatcher::runQueued(std::unique_lock<std::mutex>& lock) {
  // Only the calls present now: a call that queues another does not keep this loop going.
  std::deque<std::function<void()>> batch;
  batch.swap(calls_);
  lock.unlock();
  for (auto& call : batch) call();
  lock.lock();
  return static_cast<int>(batch.size());
}

}  // namespace glimmer
