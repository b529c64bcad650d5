#pragma once

#include "core/platform/message_boxes.h"

namespace glimmer {

class Win32MessageBoxes final : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) override;
  // Whether an error has been shown during the run.
  bool errorShown() const { return errorShown_; }

 private:
  bool errorShown_ = false;
};

}  // namespace glimmer
