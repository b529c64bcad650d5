#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace glimmer {

using WindowMessageHandler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

// Under visual styles (common controls 6 with a theme) a tab control's display area is drawn by
// the theme, white on Windows 10 and 11, not in the dialog's face colour. A page laid over that
// area then paints the tab's body behind itself and behind its static texts, group boxes, check
// boxes, radio buttons and track bars, so no grey boxes stand on a white tab. Without a theme (the
// classic look) the page keeps its face colour. Returns the page's handler: these messages
// answered first, every other one handed to `next`.
WindowMessageHandler withTabBodyBackground(HWND tabControl, HWND page, WindowMessageHandler next);

}  // namespace glimmer
