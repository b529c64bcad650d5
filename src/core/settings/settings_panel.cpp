#include "core/settings/settings_panel.h"

#include <algorithm>

namespace glimmer {

void SettingsPanel::setSeconds(std::int32_t seconds) {
  edSeconds = std::clamp<std::int32_t>(seconds, SecondsMin, SecondsMax);
}

std::optional<std::int32_t> SettingsPanel::secondsOfTypedText(std::string_view text, bool leaving) {
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // Past the highest value, further digits cannot bring it back.
    value = std::min<std::int32_t>(value * 10 + (digit - '0'), SecondsMax + 1);
  }
  if (value > SecondsMax) return SecondsMax;
  if (value < SecondsMin) return leaving ? std::optional<std::int32_t>(SecondsMin) : std::nullopt;
  return value;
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
