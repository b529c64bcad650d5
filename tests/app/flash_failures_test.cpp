#include "core/app/window/flash_failures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer {
namespace {

class RecordedFailures : public SaverEvents {
 public:
  void flashStartFailed(std::int32_t index, const std::string& reason) override {
    failures.push_back(std::to_string(index) + ": " + reason);
  }
  std::vector<std::string> failures;
};

TEST(FlashFailures, EachFailureIsAnEventAndStandardErrorHearsOfEachItemOnce) {
  RecordedFailures events;
  FlashFailures failures(events);
  testing::internal::CaptureStderr();
  failures.report(3, "not a Flash movie");
  failures.report(3, "not a Flash movie");
  failures.report(5, "no Flash player is available");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(events.failures,
            (std::vector<std::string>{"3: not a Flash movie", "3: not a Flash movie",
                                      "5: no Flash player is available"}));
  EXPECT_EQ(said,
            "glimmer: the Flash movie of item 3 cannot be shown: not a Flash movie\n"
            "glimmer: the Flash movie of item 5 cannot be shown: no Flash player is available\n");
}

TEST(FlashFailures, AMovieThatFailsAgainAndAgainWaitsLongerEachTime) {
  SaverEvents events;
  FlashFailures failures(events);
  std::vector<std::uint32_t> delays;
  for (int i = 0; i < 10; ++i) delays.push_back(failures.retryDelayMs(0, 0));
  EXPECT_EQ(delays, (std::vector<std::uint32_t>{1, 1000, 2000, 4000, 8000, 16000, 32000, 60000,
                                                60000, 60000}));
  for (int i = 0; i < 100; ++i) failures.retryDelayMs(0, 0);
  EXPECT_EQ(failures.retryDelayMs(0, 0), FlashFailures::MaxRetryMs) << "no overflow";

  EXPECT_EQ(failures.retryDelayMs(0, 1), 1u) << "another item comes at once";
  EXPECT_EQ(failures.retryDelayMs(0, 0), 1u) << "and the count starts afresh";
  EXPECT_EQ(failures.retryDelayMs(0, 0), 1000u);
  failures.played();
  EXPECT_EQ(failures.retryDelayMs(0, 0), 1u) << "a movie that played starts it afresh too";
}

}  // namespace
}  // namespace glimmer
