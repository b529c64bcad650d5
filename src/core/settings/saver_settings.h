#pragma once

#include <string>
#include <string_view>

#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"
#include "core/platform/settings_store.h"
#include "core/settings/settings_panel.h"

namespace glimmer {

// The settings key of a saver: "\Software\Glimmerbox\" + the saver's name.
std::string settingsKeyPath(std::string_view saverName);

// What reading leaves besides the trailer's setting fields: the playlist choice has no package
// default, and the slideshow timer's interval follows the seconds setting.
struct EffectiveExtras {
  bool UseCustomPlaylist = false;
  std::int64_t timerIntervalMs = 0;
};

// Reads the stored settings over the package defaults held in the trailer and the strings, then
// sets the panel from the effective settings. A value of the wrong type, or an effect set with an
// impossible code, makes the package count as damaged (DamagedPackage).
EffectiveExtras ReadSettings(SettingsStore& store, TPackageTrailer& trailer,
                             TSCVarSizeInfo& strings, SettingsPanel& panel);

// Writes all sixteen values from the panel, creating the key when it is missing.
void WriteSettings(SettingsStore& store, std::string_view saverName, const SettingsPanel& panel);

}  // namespace glimmer
