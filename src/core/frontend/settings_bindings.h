#pragma once

#include <span>
#include <string_view>

#include "core/settings/settings_panel.h"

namespace glimmer {

// The kinds of control a front end makes for the settings panel; each kind shows and gives one
// int: a box's or button's check (0 or 1), a spin box's or track bar's number, or the check of
// one item of a check list.
enum class ControlKind {
  CheckBox,
  RadioButton,
  SpinBox,
  TrackBar,
  CheckList,
  PushButton,
  GroupBox
};

// One control of the configuration panel bound to the settings panel: what it shows of the
// model, what a user's change of it does to the model (with the rule of its click handler), and
// whether the model enables it.
struct ControlBinding {
  std::string_view name;
  ControlKind kind;
  // The value shown; null for a control that shows nothing of the model.
  int (*read)(const SettingsPanel& model, int item) = nullptr;
  // The value the user gave the control: a box's check after the click, 1 for a chosen radio
  // button, the number for a spin box or track bar, any value for a push button. Null for a
  // control that changes nothing.
  void (*write)(SettingsPanel& model, int item, int value) = nullptr;
  // Null: the model leaves the control's enabled state alone.
  bool (*enabled)(const SettingsPanel& model) = nullptr;
  // A spin box's and a track bar's range; a check list's item count is `items`.
  int minimum = 0;
  int maximum = 1;
  int items = 1;
};

// Every bound control of the panel, in the order its tabs show them.
std::span<const ControlBinding> settingsBindings();
// Null for a name the panel does not bind.
const ControlBinding* findBinding(std::string_view name);

}  // namespace glimmer
