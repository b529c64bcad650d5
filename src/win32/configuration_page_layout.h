#pragma once

#include "core/config/config_layout.h"

// Where the controls sit on the configuration panel's tab pages on Win32, in pixels of the page
// (the tab control's display area). The panel's outer measures are config_layout.h's; these fill
// its pages in the dialog font, rows of 22 pixels in group boxes 375 wide.
namespace glimmer::config_page_layout {

using config_layout::fromSize;

inline constexpr int RowHeight = 17;
inline constexpr int RowStep = 22;
inline constexpr int RowLeft = 20;
inline constexpr int RowWidth = 340;
inline constexpr int GroupLeft = 8;
inline constexpr int GroupWidth = 375;

constexpr Rect group(int top, int height) {
  return fromSize(GroupLeft, top, GroupWidth, height);
}
// The row-th check box or radio button of a group whose first row is at `top`; a row with a
// control beside it is narrower, so that the two take their own clicks.
constexpr Rect row(int top, int row, int width = RowWidth) {
  return fromSize(RowLeft, top + RowStep * row, width, RowHeight);
}

// General
inline constexpr Rect GroupBox3 = group(4, 54);
inline constexpr Rect Label12 = fromSize(RowLeft, 28, 160, 16);
inline constexpr Rect edSeconds = fromSize(184, 24, 50, 21);
inline constexpr Rect Label13 = fromSize(240, 28, 80, 16);
inline constexpr Rect gbOrder = group(64, 90);
inline constexpr int gbOrderFirstRow = 84;
inline constexpr Rect GroupBox2 = group(160, 48);
inline constexpr Rect cbDesktop = row(182, 0);

// Position
inline constexpr Rect gbSize = group(4, 130);
inline constexpr int gbSizeFirstRow = 24;
inline constexpr Rect Label37 = fromSize(RowLeft, 112, 200, 16);
inline constexpr Rect gbPosition = group(140, 68);
inline constexpr int gbPositionFirstRow = 160;

// Effects
inline constexpr Rect GroupBox9 = group(4, 182);
inline constexpr Rect lbEffects = fromSize(18, 22, 222, 156);
inline constexpr Rect btnSelectAll = fromSize(250, 22, 121, 25);
inline constexpr Rect btnSelectNone = fromSize(250, 52, 121, 25);
// The preview's lowered frame, one pixel around ImgPreviewTrans.
inline constexpr Rect Panel3 =
    fromSize(250, 82, config_layout::PreviewWidth + 2, config_layout::PreviewHeight + 2);
inline constexpr Rect GroupBox6 = group(192, 52);
inline constexpr Rect Label16 = fromSize(RowLeft, 214, 50, 16);
inline constexpr Rect tbEffectSpeed = fromSize(72, 208, 254, 30);
inline constexpr Rect Label26 = fromSize(332, 214, 40, 16);

// Sound
inline constexpr Rect GroupBox10 = group(4, 46);
inline constexpr Rect cbMute = row(24, 0);
inline constexpr int gbPlaylistTop = 58;
// Inside gbPlaylist: the playlist choice from the group's top, the check boxes from its bottom.
inline constexpr int PlaylistChoiceFirstRow = 20;
inline constexpr Rect btnPlaylistEditor = fromSize(240, 38, 130, 25);
// "Use my own playlist" ends before the button on its row.
inline constexpr int PlaylistChoiceWidth = btnPlaylistEditor.left - 8 - RowLeft;
inline constexpr int PlaylistBoxesFromBottom = 70;

// Behavior
inline constexpr Rect GroupBox12 = group(4, 114);
inline constexpr int GroupBox12FirstRow = 24;
inline constexpr Rect gbDualMonitor = group(126, 48);
inline constexpr Rect cbDisableDualMonitor = row(148, 0);

}  // namespace glimmer::config_page_layout
