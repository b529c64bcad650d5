#include "core/settings/settings_panel.h"

#include <algorithm>

namespace glimmer {

void SettingsPanel::load(const PanelSettings& s) {
  setSeconds(s.seconds);
  gbOrderTag_ = s.displayOrder;
  order_ = s.displayOrder == 1   ? OrderButton::Random
           : s.displayOrder == 2 ? OrderButton::Mixed
                                 : OrderButton::Sequential;
  cbDesktop_ = s.desktopStart;
  setSizeButtons(s.stretch);
  setEffectSpeed(s.effectSpeed);
  lbEffects_ = s.effects;
  cbLoop_ = s.loop;
  cbShuffle_ = s.shuffleMelody;
  cbMute_ = s.mute;
  cbPlayOneRandom_ = s.playOneRandom;
  // As stored, even with no way left to end the saver: the rule is the click's.
  cbExitMouseMove_ = s.exitMouseMove;
  cbExitMouseButton_ = s.exitMouseButton;
  cbExitKeyboard_ = s.exitKeyboard;
  cbExitEscape_ = s.exitEscape;
  cbDisableDualMonitor_ = s.disableTwoMonitors;
  rbPlayMyOwn_ = s.useCustomPlaylist;
}

void SettingsPanel::setSizeButtons(std::int32_t stretch) {
  switch (stretch) {
    case 0:
      size_ = SizeButton::Resize;
      break;
    case 1:
      size_ = SizeButton::Stretch;
      break;
    case 2:
    case 3:
      size_ = SizeButton::None;
      break;
    case 4:
    case 5:
      size_ = SizeButton::ResizeBig;
      break;
    default:
      break;  // other codes leave the buttons as they were
  }
  if (stretch == 2 || stretch == 4) position_ = PositionButton::Center;
  if (stretch == 3 || stretch == 5) position_ = PositionButton::Random;
  rbSizeResizeClick();
  rbPosCenterClick();
}

void SettingsPanel::setSeconds(std::int32_t seconds) {
  edSeconds_ = std::clamp<std::int32_t>(seconds, SecondsMin, SecondsMax);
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
  tbEffectSpeed_ = std::clamp<std::int32_t>(speed, SpeedMin, SpeedMax);
}

void SettingsPanel::chooseSize(SizeButton button) {
  size_ = button;
  rbSizeResizeClick();
}

void SettingsPanel::choosePosition(PositionButton button) {
  position_ = button;
  rbPosCenterClick();
}

void SettingsPanel::chooseOrder(OrderButton button) {
  order_ = button;
  rbSequentialClick();
}

void SettingsPanel::rbSizeResizeClick() {
  gbPositionEnabled_ = size_ == SizeButton::None || size_ == SizeButton::ResizeBig;
  switch (size_) {
    case SizeButton::Resize:
      gbSizeTag_ = 0;
      break;
    case SizeButton::Stretch:
      gbSizeTag_ = 1;
      break;
    case SizeButton::None:
      gbSizeTag_ = 2;
      break;
    case SizeButton::ResizeBig:
      gbSizeTag_ = 4;
      break;
  }
}

void SettingsPanel::rbPosCenterClick() {
  gbPositionTag_ = position_ == PositionButton::Random ? 1 : 0;
}

void SettingsPanel::rbSequentialClick() {
  gbOrderTag_ = order_ == OrderButton::Random ? 1 : order_ == OrderButton::Mixed ? 2 : 0;
}

bool SettingsPanel::exitBox(ExitBox box) const {
  switch (box) {
    case ExitBox::MouseMove:
      return cbExitMouseMove_;
    case ExitBox::MouseButton:
      return cbExitMouseButton_;
    case ExitBox::Keyboard:
      return cbExitKeyboard_;
    case ExitBox::Escape:
      return cbExitEscape_;
  }
  return false;
}

void SettingsPanel::setExitBox(ExitBox box, bool checked) {
  bool* boxes[] = {&cbExitMouseMove_, &cbExitMouseButton_, &cbExitKeyboard_, &cbExitEscape_};
  *boxes[static_cast<int>(box)] = checked;
  if (!cbExitMouseMove_ && !cbExitMouseButton_ && !cbExitKeyboard_ && !cbExitEscape_)
    *boxes[static_cast<int>(box)] = true;
}

void SettingsPanel::setEffect(int index, bool checked) {
  if (index < 0 || index >= EffectCount) return;
  lbEffects_[static_cast<std::size_t>(index)] = checked;
}

std::int32_t SettingsPanel::stretchCode() const {
  return gbSizeTag_ + ((gbSizeTag_ == 2 || gbSizeTag_ == 4) ? gbPositionTag_ : 0);
}

}  // namespace glimmer
