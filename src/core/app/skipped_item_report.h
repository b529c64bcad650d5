#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "core/events/saver_events.h"

namespace glimmer {

// The event listener of a windowed front end: nothing is logged but the items the show passes
// over, each once per run (a looping show would repeat them), so that a saver's author sees why
// an item never appears.
class SkippedItemReport final : public SaverEvents {
 public:
  explicit SkippedItemReport(std::ostream& out) : out_(out) {}
  void itemSkipped(std::int32_t index, const std::string& reason) override;
  // A Flash movie that could not start is passed over as well.
  void flashStartFailed(std::int32_t index, const std::string& reason) override;

 private:
  std::ostream& out_;
  std::set<std::int32_t> reported_;
};

// The report on standard error, one per process.
SaverEvents& skippedItemsToStandardError();

}  // namespace glimmer
