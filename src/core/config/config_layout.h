#pragma once

#include "core/graphics/rect.h"

namespace glimmer::config_layout {

// The configuration panel's measures at design, in pixels, so that every front end lays the
// dialog out from the same numbers. Rectangles are relative to their parent.
constexpr Rect fromSize(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

inline constexpr int CfgBoxWidth = 513;
inline constexpr int CfgBoxHeight = 381;

// The web banner band at the top; it and its height go when the package has no banner.
inline constexpr int BannerPlaceHolderHeight = 69;
inline constexpr Rect PanelWebBanner = fromSize(22, 5, 470, 62);
inline constexpr Rect imgBanner = fromSize(1, 1, 468, 60);

// Below the banner band (ConfigControlsPanel's coordinates).
inline constexpr Rect PageControl = fromSize(10, 7, 399, 281);
inline constexpr int TabWidth = 76;
inline constexpr int TabHeight = 20;
inline constexpr Rect btnAbout = fromSize(418, 28, 83, 25);
inline constexpr Rect btnWebsite = fromSize(418, 60, 83, 25);
inline constexpr Rect btnClose = fromSize(418, 263, 83, 25);

// The room of a bottom line the dialog does not show.
inline constexpr int HiddenBottomLine = 15;

// The effect preview and its sample pictures.
inline constexpr int PreviewWidth = 119;
inline constexpr int PreviewHeight = 95;
inline constexpr int lbEffectsItemHeight = 16;

// The playlist group's heights: at design, without the playlist choice, and without it and the
// controls that need more than one melody.
inline constexpr int gbPlaylistHeight = 159;
inline constexpr int gbPlaylistHeightWithoutChoice = 95;
inline constexpr int gbPlaylistHeightOneMelody = 111;

}  // namespace glimmer::config_layout
