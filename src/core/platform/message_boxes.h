#pragma once

#include <string_view>

namespace glimmer {

// The platform's modal message boxes. Front ends implement them; the headless one records them.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // An error icon and one OK button; returns when the user has dismissed it.
  virtual void showError(std::string_view caption, std::string_view text) = 0;
};

}  // namespace glimmer
