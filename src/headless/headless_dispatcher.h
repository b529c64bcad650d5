#pragma once

#include <functional>

#include "core/platform/queued_ui_dispatcher.h"

namespace glimmer {

// The UI-thread queue of a headless run. Around every synchronised call from the transition
// worker, while the worker waits for it, the two hooks run on the UI thread: virtual time stands
// still then, so what they record or deliver lands at the same moment in every run.
class HeadlessDispatcher : public QueuedUiDispatcher {
 public:
  void synchronize(const std::function<void()>& call) override;
  bool waitingIsFree() const override { return true; }
  std::function<void()> beforeSynchronizedCall;
  std::function<void()> afterSynchronizedCall;
};

}  // namespace glimmer
