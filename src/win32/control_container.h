#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "core/graphics/rect.h"

namespace glimmer {

// A plain child window in the dialog's face colour that holds controls: the configuration
// panel's bands, its tab pages and the preview's frame. Controls report to their parent window,
// so every container hands its messages to `onMessage` first; keyboard navigation of the dialog
// (Tab, arrows, accelerators) reaches into it.
class ControlContainer {
 public:
  ControlContainer(HWND parent, const Rect& geometry, DWORD extendedStyle = 0);
  ~ControlContainer();
  ControlContainer(const ControlContainer&) = delete;
  ControlContainer& operator=(const ControlContainer&) = delete;

  // Gives a result to end a message's handling, nothing to let the default handling run.
  std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> onMessage;

  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace glimmer
