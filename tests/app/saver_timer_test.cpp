/*
 * Drives a SaverTimer through a backend that writes down its calls, to show which changes of
 * interval or state restart the count.
 */
#include "core/platform/saver_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer {
namespace {

class RecordingBackend : public TimerBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
  void start(std::uint32_t interval) override {
    calls_.push_back("start " + std::to_string(interval));
  }
  void stop() override { calls_.push_back("stop"); }

 private:
  // A reference, because the timer owns the backend and the test still has to read the list; the
  // list must outlive the timer.
  std::vector<std::string>& calls_;
};

TEST(SaverTimer, RestartsOnlyWhenEnabledOrIntervalReallyChange) {
  std::vector<std::string> calls;
  SaverTimer timer(std::make_unique<RecordingBackend>(calls));
  std::vector<std::uint32_t> armed;
  timer.onArmed = [&](std::uint32_t interval) { armed.push_back(interval); };

  timer.setInterval(5000);  // disabled: nothing runs
  timer.setEnabled(true);
  timer.setEnabled(true);   // no change: the count goes on
  timer.setInterval(5000);  // no change either
  timer.setInterval(12000);
  timer.setInterval(0);  // an interval of 0 never fires
  timer.setEnabled(false);

  // Disabling stops the backend again although the interval of 0 had already stopped it, while
  // onArmed hears of starts only.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 5000", "start 12000", "stop", "stop"}));
  EXPECT_EQ(armed, (std::vector<std::uint32_t>{5000, 12000}));
}

}  // namespace
}  // namespace glimmer
