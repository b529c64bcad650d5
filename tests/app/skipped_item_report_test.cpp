#include "core/app/skipped_item_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace glimmer {
namespace {

// A looping show passes over the same item at every turn: its line is written once.
TEST(SkippedItemReport, NamesEachSkippedItemOnceWithItsReason) {
  std::ostringstream out;
  SkippedItemReport report(out);
  report.itemSkipped(2, "no media device can play clip.ogv");
  report.itemSkipped(0, "the video made no progress for 5 seconds");
  report.itemSkipped(2, "no media device can play clip.ogv");
  EXPECT_EQ(out.str(),
            "glimmer: item 3 skipped: no media device can play clip.ogv\n"
            "glimmer: item 1 skipped: the video made no progress for 5 seconds\n");
}

TEST(SkippedItemReport, AFlashMovieThatCannotStartIsASkippedItem) {
  std::ostringstream out;
  SkippedItemReport report(out);
  report.flashStartFailed(4, "no Flash player");
  report.flashStartFailed(4, "no Flash player");
  EXPECT_EQ(out.str(),
            "glimmer: item 5 skipped: the Flash movie could not start: no Flash player\n");
}

}  // namespace
}  // namespace glimmer
