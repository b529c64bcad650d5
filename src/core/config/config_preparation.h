#pragma once

#include <array>

#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"
#include "core/settings/settings_panel.h"

namespace glimmer {

enum class ConfigTab { General, Position, Effects, Sound, Behavior };
inline constexpr int ConfigTabCount = 5;

// What the package and the system make of the configuration panel before it is shown: which
// parts show, the window's height and the playlist group's shape. Front ends lay out from it.
struct ConfigPreparation {
  std::array<bool, ConfigTabCount> tabVisible{true, true, true, true, true};
  bool btnWebsiteVisible = false;
  bool bannerVisible = false;
  bool bannerHandCursor = false;
  int windowWidth = 0;
  int windowHeight = 0;
  bool gbDualMonitorVisible = false;

  int gbPlaylistHeight = 0;
  bool playlistChoiceVisible = true;  // rbPlayBuiltIn, rbPlayMyOwn and btnPlaylistEditor
  bool rbPlayBuiltInEnabled = true;
  bool cbShuffleVisible = true;
  bool cbPlayOneRandomVisible = true;

  bool tabShown(ConfigTab tab) const { return tabVisible[static_cast<int>(tab)]; }
};

// The panel's preparation for a package read in its configuration form and a system with
// monitorCount monitors. A package without melodies leaves the user's own playlist as the only
// choice, so the panel's playlist choice is set accordingly.
ConfigPreparation PrepareConfigPanel(const TPackageTrailer& trailer, const TSCVarSizeInfo& strings,
                                     int monitorCount, SettingsPanel& panel);

}  // namespace glimmer
