#pragma once

#include <windows.h>

#include "win32/gdi_handles.h"

namespace glimmer {

// The 16 x 16 pictures of the playlist editor's picture buttons. Each carries its shape as the
// icon's mask, so that a disabled button draws the system's grey version of it.
enum class ButtonPicture { ArrowUp, ArrowDown, Play, Stop };
IconHandle buttonPictureIcon(ButtonPicture picture);

// The exit banner's close mark, a red rounded square with a white X, 21 x 21 from (left, top).
void drawCloseMark(HDC context, int left, int top);

}  // namespace glimmer
