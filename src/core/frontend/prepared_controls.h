#pragma once

#include <array>
#include <string_view>

#include "core/config/config_preparation.h"

namespace glimmer {

// A control of the configuration panel that the package's preparation shows or hides, and
// enables or disables, by its name.
struct PreparedControl {
  std::string_view name;
  bool visible = true;
  bool enabled = true;
};

inline constexpr int PreparedControlCount = 8;

// Which controls the preparation shows and enables; the same for every front end. A front end
// still lays out what the shown controls leave (the window's and the playlist group's sizes).
std::array<PreparedControl, PreparedControlCount> preparedControls(const ConfigPreparation& p);

}  // namespace glimmer
