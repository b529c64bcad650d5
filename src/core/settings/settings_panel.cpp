#include "core/settings/settings_panel.h"

#include <algorithm>

namespace glimmer {

void SettingsPanel::setSeconds(std::int32_t seconds) {
  edSeconds = std::clamp<std::int32_t>(seconds, SecondsMin, SecondsMax);
}

void SettingsPanel::setEffectSpeed(std::int32_t speed) {
  tbEffectSpeed = std::clamp<std::int32_t>(speed, SpeedMin, SpeedMax);
}

void SettingsPanel::rbSizeResizeClick() {
  gbPositionEnabled = size == SizeButton::None || size == SizeButton::ResizeBig;
  switch (size) {
    case SizeButton::Resize:
      gbSizeTag = 0;
      break;
    case SizeButton::Stretch:
      gbSizeTag = 1;
      break;
    case SizeButton::None:
      gbSizeTag = 2;
      break;
    case SizeButton::ResizeBig:
      gbSizeTag = 4;
      break;
  }
}

void SettingsPanel::rbPosCenterClick() {
  gbPositionTag = position == PositionButton::Random ? 1 : 0;
}

void SettingsPanel::rbSequentialClick() {
  gbOrderTag = order == OrderButton::Random ? 1 : order == OrderButton::Mixed ? 2 : 0;
}

void SettingsPanel::cbExitKeyboardClick(ExitBox clicked) {
  bool* boxes[] = {&cbExitMouseMove, &cbExitMouseButton, &cbExitKeyboard, &cbExitEscape};
  bool& box = *boxes[static_cast<int>(clicked)];
  box = !box;
  if (!cbExitMouseMove && !cbExitMouseButton && !cbExitKeyboard && !cbExitEscape) box = true;
}

std::int32_t SettingsPanel::stretchCode() const {
  return gbSizeTag + ((gbSizeTag == 2 || gbSizeTag == 4) ? gbPositionTag : 0);
}

}  // namespace glimmer
