#pragma once

#include <windows.h>

#include "core/graphics/rect.h"

namespace glimmer {

// Makes a control (a system or common control class) as a visible child of `parent` with the
// id `id`, in the dialog font, so that it looks like a control of a Windows dialog.
HWND makeDialogControl(HWND parent, const wchar_t* className, DWORD style, const Rect& geometry,
                       int id, DWORD extendedStyle = 0);

// The font of dialogs: the system's default GUI font.
HFONT dialogFont();

void setButtonChecked(HWND button, bool checked);
bool isButtonChecked(HWND button);
void setControlVisible(HWND control, bool visible);
void setControlEnabled(HWND control, bool enabled);
void moveControl(HWND control, const Rect& geometry);
// Where a child sits in its parent's client area.
Rect controlGeometry(HWND control);

}  // namespace glimmer
