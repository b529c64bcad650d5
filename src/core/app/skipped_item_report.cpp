#include "core/app/skipped_item_report.h"

#include <iostream>

namespace glimmer {

void SkippedItemReport::itemSkipped(std::int32_t index, const std::string& reason) {
  if (!reported_.insert(index).second) return;
  out_ << "glimmer: item " << index + 1 << " skipped: " << reason << std::endl;
}

void SkippedItemReport::flashStartFailed(std::int32_t index, const std::string& reason) {
  itemSkipped(index, "the Flash movie could not start: " + reason);
}

SaverEvents& skippedItemsToStandardError() {
  static SkippedItemReport report(std::cerr);
  return report;
}

}  // namespace glimmer
