#include "core/frontend/error_boxes.h"

#include <iostream>

namespace glimmer {

void ErrorBoxes::showError(std::string_view caption, std::string_view text) {
  errorShown_ = true;
  std::cerr << caption << ": " << text << std::endl;
  showErrorBox(caption, text);
}

}  // namespace glimmer
