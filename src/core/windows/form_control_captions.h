#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace glimmer {

// A control of the configuration panel, the translation key of its caption, and a fixed ending
// added after translation (the key of four controls is shorter than their caption).
struct ControlCaption {
  std::string_view control;
  std::string_view key;
  std::string_view ending;
};

// The retitled controls in the order they are retitled. "Dual Monitor Support" and the window's
// caption (the saver's name) are not among them.
extern const std::array<ControlCaption, 47> FormControlCaptions;

// The caption a control shows: TranslateText of its key, then its fixed ending.
std::string controlCaption(const ControlCaption& caption);

// Retitles the panel: `setCaption` receives each control's name and caption, in table order.
void RenameFormControls(
    const std::function<void(std::string_view control, const std::string& caption)>& setCaption);

}  // namespace glimmer
