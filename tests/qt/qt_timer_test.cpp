#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <stdexcept>

#include "qt/qt_test_support.h"
#include "qt/qt_timer_factory.h"

namespace glimmer::test {
namespace {

class QtTimerTest : public testing::Test {
 protected:
  QtTimerTest() : backend_([this] { ++ticks_; }) {}
  QtTimerBackend backend_;
  int ticks_ = 0;
};

TEST_F(QtTimerTest, TicksRepeatUntilStopped) {
  backend_.start(5);
  ASSERT_TRUE(waitUntil([this] { return ticks_ >= 3; }));
  backend_.stop();
  const int stoppedAt = ticks_;
  waitUntil([] { return false; }, std::chrono::milliseconds(60));
  EXPECT_EQ(ticks_, stoppedAt);
}

TEST_F(QtTimerTest, StartingARunningTimerRestartsItsCount) {
  backend_.start(10000);
  QThread::msleep(300);
  ASSERT_LE(backend_.timer().remainingTime(), 9800);
  backend_.start(10000);
  EXPECT_GT(backend_.timer().remainingTime(), 9800);
  EXPECT_EQ(backend_.timer().interval(), 10000);
}

TEST_F(QtTimerTest, IntervalsBeyondQtsRangeWaitAsLongAsQtCan) {
  backend_.start(0xFFFFFFFFu);
  EXPECT_EQ(backend_.timer().interval(), std::numeric_limits<int>::max());
  EXPECT_TRUE(backend_.timer().isActive());
}

TEST_F(QtTimerTest, FactoryTimersRunTheirOwnHandler) {
  QtTimerFactory factory;
  int first = 0;
  int second = 0;
  auto one = factory.createTimer([&] { ++first; });
  auto two = factory.createTimer([&] { ++second; });
  one->start(1);
  ASSERT_TRUE(waitUntil([&] { return first > 0; }));
  EXPECT_EQ(second, 0);
}

TEST(QtTimerFailureTest, AFailingTickIsReportedAndTheTimerGoesOn) {
  int ticks = 0;
  QtTimerBackend backend([&] {
    if (++ticks == 1) throw std::runtime_error("the picture cannot be read");
  });
  MessageBoxDismisser dismisser;
  backend.start(5);
  ASSERT_TRUE(waitUntil([&] { return ticks >= 3; }));
  EXPECT_EQ(dismisser.reported(), "the picture cannot be read");
}

}  // namespace
}  // namespace glimmer::test
