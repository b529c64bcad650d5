#include "headless/contact_sheet_picker.h"

#include "headless/frame_recorder.h"

namespace glimmer {

void ContactSheetPicker::itemShown(std::int32_t item, bool withTransition) {
  item_ = item;
  if (!withTransition) effect_ = 0;
}

std::optional<std::string> ContactSheetPicker::afterFlush(bool changed, bool settled,
                                                          bool keepRequested, std::uint64_t nowMs) {
  bool keep = keepRequested || transitionJustEnded_;
  if (changed) {
    keep = keep || settled;
    unkeptChange_ = true;
  }
  std::optional<std::string> label;
  if (keep && unkeptChange_ && keptItems_.insert(item_).second)
    label = contactSheetLabel(nowMs, item_, effect_);
  if (keep) unkeptChange_ = false;
  transitionJustEnded_ = false;
  return label;
}

}  // namespace glimmer
