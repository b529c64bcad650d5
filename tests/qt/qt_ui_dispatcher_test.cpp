#include "qt/qt_ui_dispatcher.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "qt/qt_test_support.h"

namespace glimmer::test {
namespace {

// A worker thread that the GUI thread keeps serving (handling events) until it has finished.
void runOnWorker(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
  });
  const bool finished = waitUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
}

TEST(QtUiDispatcherTest, SynchronizeRunsOnTheGuiThreadAndWaitsForIt) {
  QtUiDispatcher dispatcher;
  QThread* const gui = QThread::currentThread();
  QThread* ranOn = nullptr;
  bool finishedBeforeReturn = false;
  runOnWorker([&] {
    bool callDone = false;
    dispatcher.synchronize([&] {
      ranOn = QThread::currentThread();
      QThread::msleep(30);
      callDone = true;
    });
    finishedBeforeReturn = callDone;
  });
  EXPECT_EQ(ranOn, gui);
  EXPECT_TRUE(finishedBeforeReturn);
}

TEST(QtUiDispatcherTest, AnExceptionOfTheCallIsRethrownOnTheWorker) {
  QtUiDispatcher dispatcher;
  std::string caught;
  runOnWorker([&] {
    try {
      dispatcher.synchronize([] { throw std::runtime_error("paint failed"); });
    } catch (const std::runtime_error& error) {
      caught = error.what();
    }
  });
  EXPECT_EQ(caught, "paint failed");
}

TEST(QtUiDispatcherTest, SynchronizeOnTheGuiThreadRunsAtOnce) {
  QtUiDispatcher dispatcher;
  bool ran = false;
  dispatcher.synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(QtUiDispatcherTest, PostedCallsRunLaterOnTheGuiThreadInOrder) {
  QtUiDispatcher dispatcher;
  std::vector<int> order;
  std::vector<QThread*> threads;
  std::thread worker([&] {
    dispatcher.post([&] {
      order.push_back(1);
      threads.push_back(QThread::currentThread());
    });
    dispatcher.post([&] { order.push_back(2); });
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the GUI thread handles events";
  dispatcher.processMessages();
  ASSERT_TRUE(waitUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(threads.front(), QThread::currentThread());
}

}  // namespace
}  // namespace glimmer::test
