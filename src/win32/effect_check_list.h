#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <optional>

#include "core/graphics/rect.h"

namespace glimmer {

// lbEffects on Win32: a one-column report list view with a check box per row, one row per
// transition effect in the order and with the captions of the effect table.
HWND makeEffectCheckList(HWND parent, const Rect& geometry, int id);

bool isEffectChecked(HWND list, int index);
void setEffectChecked(HWND list, int index, bool checked);
// The row whose check box a change notice turned on or off, with its new state; nothing for
// other changes (selection, focus, the list filling its rows).
struct EffectCheckChange {
  int index = 0;
  bool checked = false;
};
std::optional<EffectCheckChange> effectCheckChange(const NMLISTVIEW& change);
// The row a change notice made the selected one; nothing for other changes.
std::optional<int> effectSelectionChange(const NMLISTVIEW& change);

}  // namespace glimmer
