#pragma once

#include <string_view>

#include "core/platform/message_boxes.h"

namespace glimmer {

// What every front end's error boxes share: the text goes to standard error as well, where it
// stays after the box is gone (a saver started from a terminal, a host that logs its output; a
// program without one loses nothing by the write), and the run remembers that it told the user
// about an error, which makes a failed start's exit status 1.
class ErrorBoxes : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) final;
  bool errorShown() const { return errorShown_; }

 protected:
  ~ErrorBoxes() = default;
  // The toolkit's modal box: an error icon and one OK button; returns once it is dismissed.
  virtual void showErrorBox(std::string_view caption, std::string_view text) = 0;

 private:
  bool errorShown_ = false;
};

}  // namespace glimmer
