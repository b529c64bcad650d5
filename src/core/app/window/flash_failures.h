#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/events/saver_events.h"

namespace glimmer {

// What the show does about Flash items that cannot be shown: it says so, and it does not spin
// on a movie that fails again and again.
class FlashFailures {
 public:
  explicit FlashFailures(SaverEvents& events) : events_(events) {}

  // Item `index` could not be shown for `reason`. Every failure is an event; standard error hears
  // of each item once, however often it fails in the run.
  void report(std::int32_t index, const std::string& reason);

  // The wait before the next tick after item `failedItem` failed on screen, with `nextItem` due
  // next. Another item comes at once; the same item again (the show's only item) waits, twice as
  // long after each failure in a row, up to MaxRetryMs.
  std::uint32_t retryDelayMs(std::int32_t failedItem, std::int32_t nextItem);
  // A movie played to its end: a later failure starts the count afresh.
  void played() { failuresInARow_ = 0; }

  static constexpr std::uint32_t FirstRetryMs = 1000;
  static constexpr std::uint32_t MaxRetryMs = 60'000;

 private:
  SaverEvents& events_;
  std::set<std::int32_t> reported_;
  unsigned failuresInARow_ = 0;
};

}  // namespace glimmer
