#include "core/config/config_preparation.h"

#include "core/config/config_layout.h"

namespace glimmer {
namespace {

void prepareBanner(const TPackageTrailer& trailer, const TSCVarSizeInfo& strings,
                   ConfigPreparation& prepared) {
  prepared.windowWidth = config_layout::CfgBoxWidth;
  prepared.windowHeight = config_layout::CfgBoxHeight - config_layout::HiddenBottomLine;
  prepared.bannerVisible = trailer.WebBannerSize > 0;
  if (prepared.bannerVisible)
    prepared.bannerHandCursor = !strings.BannerUrl.empty();
  else
    prepared.windowHeight -= config_layout::BannerPlaceHolderHeight;
}

void preparePlaylistGroup(const TPackageTrailer& trailer, ConfigPreparation& prepared,
                          SettingsPanel& panel) {
  prepared.gbPlaylistHeight = config_layout::gbPlaylistHeight;
  if (!trailer.AllowCustomPlaylist) {
    prepared.gbPlaylistHeight = config_layout::gbPlaylistHeightWithoutChoice;
    prepared.playlistChoiceVisible = false;
  }
  if (trailer.MelodyCount == 0) {
    panel.setPlayMyOwn(true);
    prepared.rbPlayBuiltInEnabled = false;
  }
  if (trailer.MelodyCount == 1 && !trailer.AllowCustomPlaylist) {
    prepared.cbShuffleVisible = false;
    prepared.cbPlayOneRandomVisible = false;
    prepared.gbPlaylistHeight = config_layout::gbPlaylistHeightOneMelody;
  }
}

}  // namespace

ConfigPreparation PrepareConfigPanel(const TPackageTrailer& trailer, const TSCVarSizeInfo& strings,
                                     int monitorCount, SettingsPanel& panel) {
  ConfigPreparation prepared;
  prepared.tabVisible = {!trailer.HideGeneralTab, !trailer.HidePositionTab, !trailer.HideEffectsTab,
                         !trailer.HideSoundTab, !trailer.HideBehaviorTab};
  prepared.btnWebsiteVisible = !strings.WebsiteUrl.empty();
  prepared.gbDualMonitorVisible = monitorCount > 1;
  prepareBanner(trailer, strings, prepared);
  preparePlaylistGroup(trailer, prepared, panel);
  return prepared;
}

}  // namespace glimmer
