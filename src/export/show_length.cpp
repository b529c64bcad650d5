#include "export/show_length.h"

namespace glimmer {

void ShowLength::itemShown(std::uint64_t timeMs, std::int32_t index) {
  if (!firstItem_) {
    firstItem_ = index;
    passStart_ = timeMs;
    return;
  }
  if (passEnd_ || index != *firstItem_ || timeMs == passStart_) return;
  passEnd_ = timeMs;
  const std::uint64_t pass = timeMs - passStart_;
  // Music that plays on may end within a second pass; the second pass's end is the limit.
  end_ = playing_ ? timeMs + pass : timeMs;
}

void ShowLength::soundChanged(std::uint64_t timeMs, bool playing) {
  playing_ = playing;
  if (passEnd_ && !playing && end_ && timeMs < *end_ && timeMs >= *passEnd_) end_ = timeMs;
}

}  // namespace glimmer
