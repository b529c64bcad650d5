#include "win32/effect_check_list.h"

#include "core/config/config_layout.h"
#include "core/settings/effect_set.h"
#include "core/transitions/effect_captions.h"
#include "win32/dialog_controls.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

// The state images of a list with check boxes: 1 unchecked, 2 checked (0 before the list has
// given the row its box).
constexpr UINT UncheckedImage = 1;
constexpr UINT CheckedImage = 2;

UINT stateImage(UINT state) {
  return (state & LVIS_STATEIMAGEMASK) >> 12;
}

void addColumn(HWND list) {
  RECT client{};
  ::GetClientRect(list, &client);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = client.right - client.left - ::GetSystemMetrics(SM_CXVSCROLL);
  ListView_InsertColumn(list, 0, &column);
}

// The rows are as high as the panel's design asks: a one pixel wide image list of that height.
void setRowHeight(HWND list) {
  HIMAGELIST rows = ImageList_Create(1, config_layout::lbEffectsItemHeight, ILC_COLOR, 1, 0);
  ListView_SetImageList(list, rows, LVSIL_SMALL);
}

}  // namespace

HWND makeEffectCheckList(HWND parent, const Rect& geometry, int id) {
  HWND list = makeDialogControl(
      parent, WC_LISTVIEWW,
      WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS, geometry,
      id, WS_EX_CLIENTEDGE);
  ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  setRowHeight(list);
  addColumn(list);
  for (int effectNo = 1; effectNo <= EffectCount; ++effectNo) {
    std::wstring caption = wideText(EffectCaption(effectNo));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = effectNo - 1;
    item.pszText = caption.data();
    ListView_InsertItem(list, &item);
  }
  return list;
}

bool isEffectChecked(HWND list, int index) {
  return ListView_GetCheckState(list, index) != 0;
}

void setEffectChecked(HWND list, int index, bool checked) {
  if (isEffectChecked(list, index) != checked) ListView_SetCheckState(list, index, checked);
}

std::optional<EffectCheckChange> effectCheckChange(const NMLISTVIEW& change) {
  if (change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0) return std::nullopt;
  const UINT before = stateImage(change.uOldState);
  const UINT after = stateImage(change.uNewState);
  if (before == 0 || before == after) return std::nullopt;
  if (after != UncheckedImage && after != CheckedImage) return std::nullopt;
  return EffectCheckChange{change.iItem, after == CheckedImage};
}

std::optional<int> effectSelectionChange(const NMLISTVIEW& change) {
  if (change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0) return std::nullopt;
  const bool selected = (change.uNewState & LVIS_SELECTED) != 0;
  const bool wasSelected = (change.uOldState & LVIS_SELECTED) != 0;
  if (!selected || wasSelected) return std::nullopt;
  return change.iItem;
}

}  // namespace glimmer
