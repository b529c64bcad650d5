#include <charconv>
#include <string>

#include "win32/bitmap_drawing.h"
#include "win32/dialog_controls.h"
#include "win32/effect_check_list.h"
#include "win32/win32_configuration_panel.h"

// The configuration panel's answers to its controls, and the model's state shown in them.
namespace glimmer {
namespace {

// The field's text as core reads it: digits stay, anything else becomes a character that is
// not one.
std::string fieldText(HWND edit) {
  wchar_t text[32]{};
  const int length = ::GetWindowTextW(edit, text, 32);
  std::string ascii;
  for (int i = 0; i < length; ++i)
    ascii.push_back(text[i] >= L'0' && text[i] <= L'9' ? static_cast<char>(text[i]) : '?');
  return ascii;
}

// The number the field shows exactly (no limit), to tell whether it shows the model's value.
std::optional<int> secondsShown(HWND edit) {
  const std::string text = fieldText(edit);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// A number being typed reaches the model limited to the spin box's range, and the field shows
// the limited value at once (99 becomes 60); leaving the field shows the model's value again.
void Win32ConfigurationPanel::secondsEdited(WORD notification) {
  if (!controller_.bound()) return;
  if (notification != EN_CHANGE && notification != EN_KILLFOCUS) return;
  const bool leaving = notification == EN_KILLFOCUS;
  const auto seconds = SettingsPanel::secondsOfTypedText(fieldText(edSeconds_), leaving);
  if (seconds) {
    controller_.changed("edSeconds", *seconds);
  } else if (leaving) {
    controller_.show();
  }
}

std::optional<LRESULT> Win32ConfigurationPanel::handleMessage(UINT message, WPARAM wParam,
                                                              LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto found = commands_.find(LOWORD(wParam));
      if (found == commands_.end() || lParam == 0) return std::nullopt;
      found->second(HIWORD(wParam));
      return 0;
    }
    case WM_NOTIFY:
      return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_HSCROLL:
      if (reinterpret_cast<HWND>(lParam) != tbEffectSpeed_) return std::nullopt;
      controller_.changed("tbEffectSpeed",
                          static_cast<int>(::SendMessageW(tbEffectSpeed_, TBM_GETPOS, 0, 0)));
      return 0;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.hwndItem != imgBanner_) return std::nullopt;
      drawBanner(item);
      return TRUE;
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != imgBanner_ || !bannerHandCursor_) return std::nullopt;
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> Win32ConfigurationPanel::notify(const NMHDR& header) {
  if (header.hwndFrom == PageControl_ && header.code == TCN_SELCHANGE) {
    showSelectedPage();
    return 0;
  }
  if (header.hwndFrom != lbEffects_) return std::nullopt;
  if (header.code == NM_CLICK) {
    const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
    if (click.iItem >= 0) controller_.lbEffectsClick(click.iItem);
    return 0;
  }
  if (header.code != LVN_ITEMCHANGED) return std::nullopt;
  const auto& changed = reinterpret_cast<const NMLISTVIEW&>(header);
  if (const auto check = effectCheckChange(changed))
    controller_.changed("lbEffects", check->checked ? 1 : 0, check->index);
  if (const auto selected = effectSelectionChange(changed)) controller_.lbEffectsClick(*selected);
  return 0;
}

void Win32ConfigurationPanel::drawBanner(const DRAWITEMSTRUCT& item) const {
  const RECT& area = item.rcItem;
  ::FillRect(item.hDC, &area, ::GetSysColorBrush(COLOR_BTNFACE));
  if (!banner_ || banner_->empty()) return;
  // The picture centred, cut where it is larger than the band.
  const int left = area.left + (area.right - area.left - banner_->width()) / 2;
  const int top = area.top + (area.bottom - area.top - banner_->height()) / 2;
  const int saved = ::SaveDC(item.hDC);
  ::IntersectClipRect(item.hDC, area.left, area.top, area.right, area.bottom);
  drawBitmap(item.hDC, {left, top}, *banner_);
  ::RestoreDC(item.hDC, saved);
}

void Win32ConfigurationPanel::showValue(const ControlBinding& bound, int item, int value) {
  switch (bound.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      setButtonChecked(control(bound.name), value != 0);
      break;
    case ControlKind::SpinBox:
      showSeconds(value);
      break;
    case ControlKind::TrackBar:
      ::SendMessageW(control(bound.name), TBM_SETPOS, TRUE, value);
      break;
    case ControlKind::CheckList:
      setEffectChecked(control(bound.name), item, value != 0);
      break;
    case ControlKind::PushButton:
    case ControlKind::GroupBox:
      break;
  }
}

void Win32ConfigurationPanel::showSeconds(int seconds) {
  if (secondsShown(edSeconds_) == seconds) return;
  const std::wstring shown = std::to_wstring(seconds);
  ::SetWindowTextW(edSeconds_, shown.c_str());
  // Typing goes on after the value shown.
  const auto end = static_cast<WPARAM>(shown.size());
  ::SendMessageW(edSeconds_, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void Win32ConfigurationPanel::showEnabled(const ControlBinding& bound, bool enabled) {
  setControlEnabled(control(bound.name), enabled);
}

}  // namespace glimmer
