#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/app/input_filter.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// One scripted input: at virtual time `time`, the cursor moves to `event.cursor` and the
// message reaches the input filter. "Minimize" asks the application to minimise instead.
struct ScriptedInput {
  std::uint64_t time = 0;
  InputEvent event;
  bool minimize = false;
  bool toolbarAction = false;
  std::string action;  // Play, Pause, Back, Next, Close for toolbar clicks
  // "Resize": the window's new client size.
  std::optional<Size> resize;
};

// Reads a JSON-lines input script: {"t": 1500, "message": "KeyDown", "key": "Esc"}, with
// "x"/"y" for the cursor and keys as numbers or the names Esc, F1, F2, Space, Enter or a single
// letter or digit. Messages are the filter's (KeyDown, KeyUp, SysKeyDown, SysKeyUp, MouseMove,
// LeftButtonDown, RightButtonDown, MiddleButtonDown), "Minimize", "Toolbar" (with "action") and
// "Resize" (with "width" and "height", 1 to MaxWindowedEdge).
// Lines come out sorted by time, keeping the file's order for equal times. Throws
// std::invalid_argument naming the line of a malformed entry.
std::deque<ScriptedInput> readInputScript(const std::filesystem::path& file);

// The event log's fields for an input when it is delivered: the cursor, and the message and key,
// or "Minimize", or the toolbar action.
nlohmann::json inputLogFields(const ScriptedInput& input);

}  // namespace glimmer
