#pragma once

#include "core/frontend/error_boxes.h"

namespace glimmer {

// Modal error boxes without an owner window.
class QtMessageBoxes final : public ErrorBoxes {
 protected:
  void showErrorBox(std::string_view caption, std::string_view text) override;
};

}  // namespace glimmer
