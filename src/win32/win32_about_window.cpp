/*
 * Builds the About box from native controls, fills it with the texts of a package and runs it as a
 * modal window. The order matters: the constructor makes the controls without text, FormShow then
 * sets texts and sizes and clears the closed flag, and only then does the modal loop start, which
 * watches that flag. The Close button, Esc and the caption's close box all lead to the same close
 * step, which hides the window and sets the flag.
 */
#include "win32/win32_about_window.h"

#include <shellapi.h>

#include <algorithm>

#include "core/windows/about_window.h"
#include "core/windows/open_package_link.h"
#include "win32/modal_window.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

constexpr DWORD WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD WindowExtendedStyle = WS_EX_DLGMODALFRAME;
constexpr Size ClientSize{354, 211};
// Left, top, right and bottom, written as position plus size: 281 wide and 85 high.
constexpr Rect TextBox{64, 48, 64 + 281, 48 + 85};
// Must differ from IDOK and IDCANCEL, which close the window.
constexpr int LinkId = 101;
constexpr int TextId = 102;
constexpr COLORREF LinkColor = RGB(0, 0, 255);

// The box wants carriage return and line feed; a package may break its lines with either alone.
std::wstring withBoxLineBreaks(const std::wstring& text) {
  std::wstring lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      lines += L"\r\n";
      // Skips the line feed of a pair, which would otherwise count as a second break. Two line
      // feeds in a row still give two breaks, so blank lines survive.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      lines += c;
    }
  }
  return lines;
}

// Selects the font into the screen's context to measure it; the old font goes back before the
// context is released.
int lineHeight(HFONT font) {
  HDC screen = ::GetDC(nullptr);
  HGDIOBJ previous = ::SelectObject(screen, font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(screen, &metrics);
  ::SelectObject(screen, previous);
  ::ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

// Meant for text of one line: the height is that of a single line whatever the text holds.
Size textExtent(HFONT font, const std::wstring& text) {
  return {textWidth(font, text), lineHeight(font)};
}

// Keeps the control's top left corner and gives it the text's size, at most maxWidth wide.
// GetWindowRect answers in screen pixels while SetWindowPos takes a child's place in its parent's
// client pixels, so both corners are mapped first.
void placeSizedToText(HWND control, HFONT font, const std::wstring& text, int maxWidth) {
  const Size extent = textExtent(font, text);
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  ::SetWindowPos(control, nullptr, place.left, place.top, std::min(extent.width, maxWidth),
                 extent.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TAboutWindow::TAboutWindow(HWND owner, HICON programIcon, Shell& shell, SaverEvents& events)
    : shell_(shell),
      events_(events),
      font_(createPointFont(L"Tahoma", 8)),
      titleFont_(createPointFont(L"Tahoma", 12, true)),
      linkFont_(createPointFont(L"Tahoma", 8, false, true)),
      window_({WindowStyle, WindowExtendedStyle, owner,
               clientCentredOnScreen(ClientSize, WindowStyle, WindowExtendedStyle)},
              L"About", [this](UINT message, WPARAM wParam, LPARAM lParam) {
                return handleMessage(message, wParam, lParam);
              }) {
  createControls(programIcon);
}

TAboutWindow::~TAboutWindow() = default;

void TAboutWindow::createControls(HICON programIcon) {
  HWND window = handle();
  HWND icon = createControl(window, L"STATIC", L"", SS_ICON, {16, 16, 48, 48}, -1);
  if (programIcon != nullptr)
    ::SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(programIcon), 0);
  Title_ = createControl(window, L"STATIC", L"", SS_NOPREFIX | SS_LEFTNOWORDWRAP,
                         {64, 16, 64 + 281, 36}, -1);
  // SS_NOTIFY makes the label send STN_CLICKED and lets the mouse hit it at all, which the hand
  // cursor needs too. SS_NOPREFIX keeps an ampersand in the link from turning into an underline.
  Link_ = createControl(window, L"STATIC", L"", SS_NOPREFIX | SS_NOTIFY | SS_LEFTNOWORDWRAP,
                        {64, 136, 64 + AboutLinkMaxWidth, 150}, LinkId);
  createControl(window, L"STATIC", L"", SS_ETCHEDHORZ, {8, 164, 8 + 337, 166}, -1);
  btnClose_ = createControl(window, L"BUTTON", L"", WS_TABSTOP | BS_DEFPUSHBUTTON,
                            {264, 176, 264 + 82, 176 + 25}, IDOK);
  // The common font goes first, since it would overwrite the two special ones. The text box does
  // not exist yet and gets its font in showText.
  setChildFonts(window, font_.get());
  ::SendMessageW(Title_, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.get()), FALSE);
  ::SendMessageW(Link_, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_.get()), FALSE);
}

void TAboutWindow::FormShow(const TSCVarSizeInfo& strings) {
  const AboutWindowContent content = aboutWindowContent(strings);
  ::SetWindowTextW(handle(), wideText(content.caption).c_str());
  ::SetWindowTextW(btnClose_, wideText(content.closeCaption).c_str());
  const std::wstring title = wideText(content.title);
  ::SetWindowTextW(Title_, title.c_str());
  // The title may reach from its left edge at 64 to the right edge of the client area, 354 - 64 =
  // 290 pixels.
  placeSizedToText(Title_, titleFont_.get(), title, ClientSize.width - 64);
  showText(withBoxLineBreaks(wideText(content.text)));
  // A click opens this full link, even where the label shows it cut.
  website_ = content.link;
  const std::wstring link = wideText(website_);
  ::SetWindowTextW(Link_, link.c_str());
  // The label grows with its text up to its greatest width; the rest of a longer link is cut.
  placeSizedToText(Link_, linkFont_.get(), link, aboutLinkWidth(textWidth(linkFont_.get(), link)));
  ::ShowWindow(Link_, website_.empty() ? SW_HIDE : SW_SHOWNA);
  closed_ = false;
}

// The box takes its vertical scroll bar only when the wrapped text is taller than the box: the
// box is made again, with the bar, once the text is known to need it.
void TAboutWindow::showText(const std::wstring& text) {
  const auto makeBox = [&](DWORD scrollBar) {
    // The first box has to go before its replacement takes the same place and number.
    if (Text_ != nullptr) ::DestroyWindow(Text_);
    Text_ = createControl(handle(), L"EDIT", text,
                          ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | scrollBar, TextBox, TextId);
    ::SendMessageW(Text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    ::SendMessageW(Text_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ::SetWindowTextW(Text_, text.c_str());
  };
  makeBox(0);
  const auto lines = ::SendMessageW(Text_, EM_GETLINECOUNT, 0, 0);
  if (lines * lineHeight(font_.get()) > TextBox.height()) makeBox(WS_VSCROLL);
}

void TAboutWindow::LinkClick() {
  openPackageLink(shell_, events_, website_);
}

// The modal loop tests the flag between messages, so it ends once the current message has been
// handled.
void TAboutWindow::close() {
  closed_ = true;
  ::ShowWindow(handle(), SW_HIDE);
}

std::optional<LRESULT> TAboutWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Besides the Close button, which carries IDOK, the dialog key handling sends IDOK for Enter
      // and IDCANCEL for Esc.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        close();
        return 0;
      }
      if (LOWORD(wParam) == LinkId && HIWORD(wParam) == STN_CLICKED) {
        LinkClick();
        return 0;
      }
      return std::nullopt;
    // A read-only edit box asks for its colours with this message too, so the text box blends into
    // the dialog face like the labels. The brush belongs to the system and must not be deleted.
    case WM_CTLCOLORSTATIC: {
      auto* context = reinterpret_cast<HDC>(wParam);
      ::SetBkColor(context, ::GetSysColor(COLOR_BTNFACE));
      if (reinterpret_cast<HWND>(lParam) == Link_) ::SetTextColor(context, LinkColor);
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETCURSOR:
      // A child's WM_SETCURSOR is offered to its parent first, with the child's handle in wParam;
      // TRUE keeps the child from setting its own cursor afterwards.
      if (reinterpret_cast<HWND>(wParam) != Link_) return std::nullopt;
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_CLOSE:
      close();
      return 0;
    default:
      return std::nullopt;
  }
}

IconHandle firstProgramIcon() {
  wchar_t path[MAX_PATH]{};
  if (::GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return nullptr;
  // Index 0 is the file's first icon. An extracted icon belongs to the caller, hence the
  // IconHandle on return.
  HICON icon = ::ExtractIconW(::GetModuleHandleW(nullptr), path, 0);
  // 1 means the file is no program or library at all.
  if (icon == nullptr || icon == reinterpret_cast<HICON>(1)) return nullptr;
  return IconHandle(icon);
}

void showAboutWindow(HWND owner, const TSCVarSizeInfo& strings, Shell& shell, SaverEvents& events,
                     MessagePump& pump) {
  // Declared before the window so that it outlives it: the icon control is only given the handle.
  const IconHandle ownIcon = firstProgramIcon();
  // The system's stock icon is shared and must not be destroyed, so it stays outside the
  // IconHandle.
  HICON icon = ownIcon ? ownIcon.get() : ::LoadIconW(nullptr, IDI_APPLICATION);
  TAboutWindow window(owner, icon, shell, events);
  window.FormShow(strings);
  runModalWindow(window.handle(), owner, pump, [&window] { return window.closed(); });
}

}  // namespace glimmer
