#include "headless/headless_dispatcher.h"

namespace glimmer {

void HeadlessDispatcher::synchronize(const std::function<void()>& call) {
  QueuedUiDispatcher::synchronize([&] {
    if (beforeSynchronizedCall) beforeSynchronizedCall();
    call();
    if (afterSynchronizedCall) afterSynchronizedCall();
  });
}

}  // namespace glimmer
