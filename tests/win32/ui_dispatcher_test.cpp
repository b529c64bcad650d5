#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "win32/win32_timer_factory.h"
#include "win32/win32_ui_dispatcher.h"

namespace glimmer {
namespace {

// A worker's call runs on the UI thread while that thread waits in the message loop, and its
// exception comes back to the worker.
TEST(Win32UiDispatcher, WorkerCallsRunOnTheUiThreadAndCarryTheirFailureBack) {
  MessagePump pump;
  Win32UiDispatcher dispatcher(pump);
  const DWORD uiThread = ::GetCurrentThreadId();
  DWORD ranOn = 0;
  bool failureReachedWorker = false;
  bool workerDone = false;
  std::thread worker([&] {
    dispatcher.synchronize([&] { ranOn = ::GetCurrentThreadId(); });
    try {
      dispatcher.synchronize([] { throw std::runtime_error("drawing failed"); });
    } catch (const std::runtime_error&) {
      failureReachedWorker = true;
    }
    dispatcher.post([&] { workerDone = true; });
  });
  while (!workerDone) dispatcher.processMessages();
  worker.join();
  EXPECT_EQ(ranOn, uiThread);
  EXPECT_TRUE(failureReachedWorker);
}

TEST(Win32UiDispatcher, PostedCallsRunInOrderAndTheUiThreadCallsAtOnce) {
  MessagePump pump;
  Win32UiDispatcher dispatcher(pump);
  std::vector<int> order;
  dispatcher.synchronize([&] { order.push_back(0); });
  for (int call = 1; call <= 3; ++call) dispatcher.post([&order, call] { order.push_back(call); });
  while (order.size() < 4) dispatcher.processMessages();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// The slideshow's timer semantics on the system's timers: ticks arrive through the loop, and a
// stopped timer ticks no more.
TEST(Win32Timers, TicksArriveThroughTheMessageLoopUntilStopped) {
  MessagePump pump;
  Win32TimerFactory factory;
  int ticks = 0;
  auto timer = factory.createTimer([&] { ++ticks; });
  timer->start(10);
  pump.runUntil([&] { return ticks >= 3; });
  timer->stop();
  // A tick already queued when it stopped is dropped, not delivered.
  Win32UiDispatcher dispatcher(pump);
  bool drained = false;
  const int stoppedAt = ticks;
  dispatcher.post([&] { drained = true; });
  pump.runUntil([&] { return drained; });
  EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
}  // namespace glimmer
