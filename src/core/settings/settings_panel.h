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

// The state of the configuration panel's controls that the settings are read into and written
// from, with the rules of their click handlers. The widgets bind to this; it holds no toolkit.
struct SettingsPanel {
  int edSeconds = 5;  // spin box, whole numbers 1 to 60
  SizeButton size = SizeButton::Resize;
  PositionButton position = PositionButton::Center;
  bool gbPositionEnabled = false;
  int gbSizeTag = 0;
  int gbPositionTag = 0;
  OrderButton order = OrderButton::Sequential;
  int gbOrderTag = 0;
  bool cbDesktop = false;
  int tbEffectSpeed = 4;  // track bar 1 to 10
  EffectCheckList lbEffects{};
  bool cbLoop = false;
  bool cbShuffle = false;
  bool cbMute = false;
  bool cbPlayOneRandom = false;
  bool cbExitMouseMove = true;
  bool cbExitMouseButton = true;
  bool cbExitKeyboard = true;
  bool cbExitEscape = true;
  bool cbDisableDualMonitor = false;
  bool rbPlayMyOwn = false;  // rbPlayBuiltIn is its opposite

  static constexpr int SecondsMin = 1;
  static constexpr int SecondsMax = 60;
  static constexpr int SpeedMin = 1;
  static constexpr int SpeedMax = 10;

  void setSeconds(std::int32_t seconds);  // limited to the spin box's range
  // The seconds a field's text stands for while it is typed, limited to the range: digits above
  // it give the highest value at once (the field then shows it, rather than refusing the last
  // key), digits below it the lowest once the field is left (`leaving`: a first 0 may still
  // become 05). No digits, or anything else, stand for nothing and change nothing.
  static std::optional<std::int32_t> secondsOfTypedText(std::string_view text, bool leaving);
  void setEffectSpeed(std::int32_t speed);  // limited to the track bar's range
  void rbSizeResizeClick();
  void rbPosCenterClick();
  void rbSequentialClick();
  // Toggles the box; when that leaves no way to end the saver, the box is checked again.
  void cbExitKeyboardClick(ExitBox clicked);
  void btnSelectAllClick() { lbEffects.fill(true); }
  void btnSelectNoneClick() { lbEffects.fill(false); }

  // The code the panel stands for: size tag plus position tag where the size takes a position.
  std::int32_t stretchCode() const;
};

}  // namespace glimmer
