#pragma once

#include "core/platform/message_boxes.h"

namespace glimmer {

// Modal error boxes without an owner window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) override;
  // Whether the run has told the user about an error, which makes its exit status 1.
  bool errorShown() const { return errorShown_; }

 private:
  bool errorShown_ = false;
};

}  // namespace glimmer
