#include "core/frontend/settings_bindings.h"

#include <algorithm>
#include <array>

namespace glimmer {
namespace {

using Model = SettingsPanel;

template <bool (Model::*Get)() const, void (Model::*Set)(bool)>
constexpr ControlBinding checkBox(std::string_view name) {
  return {.name = name,
          .kind = ControlKind::CheckBox,
          .read = [](const Model& m, int) -> int { return (m.*Get)(); },
          .write = [](Model& m, int, int value) { (m.*Set)(value != 0); }};
}

template <ExitBox Box>
constexpr ControlBinding exitBox(std::string_view name) {
  return {.name = name,
          .kind = ControlKind::CheckBox,
          .read = [](const Model& m, int) -> int { return m.exitBox(Box); },
          .write = [](Model& m, int, int value) { m.setExitBox(Box, value != 0); }};
}

// One button of a group: checked while the model holds its value, choosing it gives the model
// that value through the group's rule.
template <auto Get, auto Choose, auto Value>
constexpr ControlBinding radioButton(std::string_view name) {
  return {.name = name,
          .kind = ControlKind::RadioButton,
          .read = [](const Model& m, int) -> int { return (m.*Get)() == Value; },
          .write = [](Model& m, int, int) { (m.*Choose)(Value); }};
}

template <OrderButton Button>
constexpr ControlBinding orderButton(std::string_view name) {
  return radioButton<&Model::order, &Model::chooseOrder, Button>(name);
}

template <SizeButton Button>
constexpr ControlBinding sizeButton(std::string_view name) {
  return radioButton<&Model::size, &Model::chooseSize, Button>(name);
}

// The position group follows the size: only sizes that keep a free area take a position.
bool positionEnabled(const Model& m) {
  return m.gbPositionEnabled();
}

template <PositionButton Button>
constexpr ControlBinding positionButton(std::string_view name) {
  ControlBinding button = radioButton<&Model::position, &Model::choosePosition, Button>(name);
  button.enabled = positionEnabled;
  return button;
}

template <bool MyOwn>
constexpr ControlBinding playlistButton(std::string_view name) {
  return radioButton<&Model::rbPlayMyOwn, &Model::setPlayMyOwn, MyOwn>(name);
}

constexpr std::array Bindings{
    ControlBinding{.name = "edSeconds",
                   .kind = ControlKind::SpinBox,
                   .read = [](const Model& m, int) { return m.edSeconds(); },
                   .write = [](Model& m, int, int value) { m.setSeconds(value); },
                   .minimum = SettingsPanel::SecondsMin,
                   .maximum = SettingsPanel::SecondsMax},
    orderButton<OrderButton::Sequential>("rbSequential"),
    orderButton<OrderButton::Random>("rbRandom"),
    orderButton<OrderButton::Mixed>("rbMixed"),
    checkBox<&Model::cbDesktop, &Model::setDesktop>("cbDesktop"),
    sizeButton<SizeButton::Resize>("rbSizeResize"),
    sizeButton<SizeButton::ResizeBig>("rbSizeResizeBig"),
    sizeButton<SizeButton::Stretch>("rbSizeStretch"),
    sizeButton<SizeButton::None>("rbSizeNone"),
    ControlBinding{.name = "gbPosition", .kind = ControlKind::GroupBox, .enabled = positionEnabled},
    positionButton<PositionButton::Center>("rbPosCenter"),
    positionButton<PositionButton::Random>("rbPosRandom"),
    ControlBinding{.name = "lbEffects",
                   .kind = ControlKind::CheckList,
                   .read = [](const Model& m, int item) -> int {
                     return m.lbEffects()[static_cast<std::size_t>(item)];
                   },
                   .write = [](Model& m, int item, int value) { m.setEffect(item, value != 0); },
                   .items = EffectCount},
    ControlBinding{.name = "btnSelectAll",
                   .kind = ControlKind::PushButton,
                   .write = [](Model& m, int, int) { m.btnSelectAllClick(); }},
    ControlBinding{.name = "btnSelectNone",
                   .kind = ControlKind::PushButton,
                   .write = [](Model& m, int, int) { m.btnSelectNoneClick(); }},
    ControlBinding{.name = "tbEffectSpeed",
                   .kind = ControlKind::TrackBar,
                   .read = [](const Model& m, int) { return m.tbEffectSpeed(); },
                   .write = [](Model& m, int, int value) { m.setEffectSpeed(value); },
                   .minimum = SettingsPanel::SpeedMin,
                   .maximum = SettingsPanel::SpeedMax},
    checkBox<&Model::cbMute, &Model::setMute>("cbMute"),
    playlistButton<false>("rbPlayBuiltIn"),
    playlistButton<true>("rbPlayMyOwn"),
    checkBox<&Model::cbLoop, &Model::setLoop>("cbLoop"),
    checkBox<&Model::cbShuffle, &Model::setShuffle>("cbShuffle"),
    checkBox<&Model::cbPlayOneRandom, &Model::setPlayOneRandom>("cbPlayOneRandom"),
    exitBox<ExitBox::MouseMove>("cbExitMouseMove"),
    exitBox<ExitBox::MouseButton>("cbExitMouseButton"),
    exitBox<ExitBox::Keyboard>("cbExitKeyboard"),
    exitBox<ExitBox::Escape>("cbExitEscape"),
    checkBox<&Model::cbDisableDualMonitor, &Model::setDisableDualMonitor>("cbDisableDualMonitor"),
};

}  // namespace

std::span<const ControlBinding> settingsBindings() {
  return Bindings;
}

const ControlBinding* findBinding(std::string_view name) {
  const auto found = std::ranges::find(Bindings, name, &ControlBinding::name);
  return found != Bindings.end() ? &*found : nullptr;
}

}  // namespace glimmer
