#pragma once

#include <functional>

namespace glimmer {

// What the configuration panel's buttons ask of the dialog's owner. A handler left empty is not
// called: the button does nothing.
struct PanelHandlers {
  // btnClose (also Enter and Esc): closing saves; the panel only asks.
  std::function<void()> close;
  // btnAbout and btnPlaylistEditor: the About window and the playlist editor are other windows.
  std::function<void()> about;
  std::function<void()> playlistEditor;
  // btnWebsite and a click on the web banner's picture imgBanner.
  std::function<void()> website;
  std::function<void()> bannerClick;
};

}  // namespace glimmer
