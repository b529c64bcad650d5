#include "core/config/config_captions.h"

#include <algorithm>

#include "core/windows/form_control_captions.h"

namespace glimmer {

std::string ConfigCaption(std::string_view controlName) {
  // The one caption that is never retitled.
  if (controlName == "gbDualMonitor") return "Dual Monitor Support";
  const auto found = std::ranges::find(FormControlCaptions, controlName, &ControlCaption::control);
  if (found == FormControlCaptions.end()) return {};
  return std::string(found->key) + std::string(found->ending);
}

}  // namespace glimmer
