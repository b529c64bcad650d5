#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "core/platform/saver_window.h"

namespace glimmer {

// The presentation toolbar PresPanel: five push buttons side by side (Play, Pause, Back, Next,
// Close) on the main window. It exists in every role but only the presentation ever shows it.
class PresPanel {
 public:
  explicit PresPanel(HWND owner);

  Size size() const;
  void place(Point topLeft);
  void setVisible(bool visible);
  void setEnabled(PresAction action, bool enabled);
  // Sets the captions again through the package's translation table.
  void retranslate();
  // The action of a button's WM_COMMAND, nothing for any other command.
  std::optional<PresAction> actionOfCommand(WPARAM wParam) const;
  HWND button(PresAction action) const { return buttons_[static_cast<std::size_t>(action)]; }

 private:
  std::array<HWND, 5> buttons_{};
};

}  // namespace glimmer
