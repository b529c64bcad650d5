#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace glimmer {

// Which screens of a headless run the contact sheet keeps: each item once, its first settled
// screen (a GIF's first frame, a transition's last), in the order the items first appeared.
class ContactSheetPicker {
 public:
  void itemShown(std::int32_t item, bool withTransition);
  void transitionStarted(int effect) { effect_ = effect; }
  // The next flush settles the transition's last frame.
  void transitionEnded() { transitionJustEnded_ = true; }

  // After the run flushed the screen: `changed` when it recorded a new screen, `settled` when no
  // transition runs, `keepRequested` at the run's end. The label to keep the screen with, or
  // nothing when the sheet does not take it.
  std::optional<std::string> afterFlush(bool changed, bool settled, bool keepRequested,
                                        std::uint64_t nowMs);

 private:
  std::int32_t item_ = -1;
  int effect_ = 0;
  bool transitionJustEnded_ = false;
  bool unkeptChange_ = false;
  std::set<std::int32_t> keptItems_;
};

}  // namespace glimmer
