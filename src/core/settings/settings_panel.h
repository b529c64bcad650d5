#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/settings/effect_set.h"

namespace glimmer {

enum class SizeButton { Resize, ResizeBig, Stretch, None };
enum class PositionButton { Center, Random };
enum class OrderButton { Sequential, Random, Mixed };
enum class ExitBox { MouseMove, MouseButton, Keyboard, Escape };

// The effective settings the panel is set from once they have been read, as they stand: a
// stored 300 seconds or an order code of 7 included.
struct PanelSettings {
  std::int32_t seconds = 5;
  std::int32_t stretch = 0;
  std::int32_t displayOrder = 0;
  bool desktopStart = false;
  std::int32_t effectSpeed = 4;
  EffectCheckList effects{};
  bool loop = false;
  bool shuffleMelody = false;
  bool mute = false;
  bool playOneRandom = false;
  bool exitMouseMove = true;
  bool exitMouseButton = true;
  bool exitKeyboard = true;
  bool exitEscape = true;
  bool disableTwoMonitors = false;
  bool useCustomPlaylist = false;
};

// The state of the configuration panel's controls that the settings are read into and written
// from. Every change goes through the rule of its control's click handler, so the group tags
// and the enabled state of the position group always follow the buttons; the fields cannot be
// written past them. It holds no toolkit: the front ends' controls bind to it
// (core/frontend/settings_bindings.h).
class SettingsPanel {
 public:
  static constexpr int SecondsMin = 1;
  static constexpr int SecondsMax = 60;
  static constexpr int SpeedMin = 1;
  static constexpr int SpeedMax = 10;

  // The controls set from the settings read: the spin box and the track bar limited to their
  // ranges, the size and position buttons by the code (other codes keep the buttons) and then
  // both of their click rules, the order tag as stored.
  void load(const PanelSettings& settings);

  void setSeconds(std::int32_t seconds);  // limited to the spin box's range
  // The seconds a field's text stands for while it is typed, limited to the range: digits above
  // it give the highest value at once (the field then shows it, rather than refusing the last
  // key), digits below it the lowest once the field is left (`leaving`: a first 0 may still
  // become 05). No digits, or anything else, stand for nothing and change nothing.
  static std::optional<std::int32_t> secondsOfTypedText(std::string_view text, bool leaving);
  void setEffectSpeed(std::int32_t speed);  // limited to the track bar's range
  void chooseSize(SizeButton button);
  void choosePosition(PositionButton button);
  void chooseOrder(OrderButton button);
  // When that leaves no way to end the saver, the box stays checked.
  void setExitBox(ExitBox box, bool checked);
  void setEffect(int index, bool checked);
  void btnSelectAllClick() { lbEffects_.fill(true); }
  void btnSelectNoneClick() { lbEffects_.fill(false); }
  void setDesktop(bool checked) { cbDesktop_ = checked; }
  void setLoop(bool checked) { cbLoop_ = checked; }
  void setShuffle(bool checked) { cbShuffle_ = checked; }
  void setMute(bool checked) { cbMute_ = checked; }
  void setPlayOneRandom(bool checked) { cbPlayOneRandom_ = checked; }
  void setDisableDualMonitor(bool checked) { cbDisableDualMonitor_ = checked; }
  // rbPlayBuiltIn is its opposite.
  void setPlayMyOwn(bool checked) { rbPlayMyOwn_ = checked; }

  int edSeconds() const { return edSeconds_; }
  SizeButton size() const { return size_; }
  PositionButton position() const { return position_; }
  bool gbPositionEnabled() const { return gbPositionEnabled_; }
  int gbSizeTag() const { return gbSizeTag_; }
  int gbPositionTag() const { return gbPositionTag_; }
  OrderButton order() const { return order_; }
  int gbOrderTag() const { return gbOrderTag_; }
  bool cbDesktop() const { return cbDesktop_; }
  int tbEffectSpeed() const { return tbEffectSpeed_; }
  const EffectCheckList& lbEffects() const { return lbEffects_; }
  bool cbLoop() const { return cbLoop_; }
  bool cbShuffle() const { return cbShuffle_; }
  bool cbMute() const { return cbMute_; }
  bool cbPlayOneRandom() const { return cbPlayOneRandom_; }
  bool exitBox(ExitBox box) const;
  bool cbExitMouseMove() const { return cbExitMouseMove_; }
  bool cbExitMouseButton() const { return cbExitMouseButton_; }
  bool cbExitKeyboard() const { return cbExitKeyboard_; }
  bool cbExitEscape() const { return cbExitEscape_; }
  bool cbDisableDualMonitor() const { return cbDisableDualMonitor_; }
  bool rbPlayMyOwn() const { return rbPlayMyOwn_; }

  // The code the panel stands for: size tag plus position tag where the size takes a position.
  std::int32_t stretchCode() const;

 private:
  void rbSizeResizeClick();
  void rbPosCenterClick();
  void rbSequentialClick();
  void setSizeButtons(std::int32_t stretch);

  int edSeconds_ = 5;  // spin box, whole numbers 1 to 60
  SizeButton size_ = SizeButton::Resize;
  PositionButton position_ = PositionButton::Center;
  bool gbPositionEnabled_ = false;
  int gbSizeTag_ = 0;
  int gbPositionTag_ = 0;
  OrderButton order_ = OrderButton::Sequential;
  int gbOrderTag_ = 0;
  bool cbDesktop_ = false;
  int tbEffectSpeed_ = 4;  // track bar 1 to 10
  EffectCheckList lbEffects_{};
  bool cbLoop_ = false;
  bool cbShuffle_ = false;
  bool cbMute_ = false;
  bool cbPlayOneRandom_ = false;
  bool cbExitMouseMove_ = true;
  bool cbExitMouseButton_ = true;
  bool cbExitKeyboard_ = true;
  bool cbExitEscape_ = true;
  bool cbDisableDualMonitor_ = false;
  bool rbPlayMyOwn_ = false;
};

}  // namespace glimmer
