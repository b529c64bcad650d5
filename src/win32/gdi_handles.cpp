/*
 * Creates fonts sized in points, hands a font to a window's controls and measures text with it.
 * Sizes and widths both rest on the screen's device context, which is released again before each
 * function returns.
 */
#include "win32/gdi_handles.h"

namespace glimmer {
namespace {

BOOL CALLBACK setFontOf(HWND child, LPARAM font) {
  ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  // TRUE keeps the enumeration going; FALSE would leave the remaining controls with their old
  // font.
  return TRUE;
}

int screenPixelsPerInch() {
  HDC screen = ::GetDC(nullptr);
  // Without a usable resolution 96 is assumed. At 96 a 12-point font gets a height of -16, from 12
  // * 96 / 72.
  const int perInch = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen != nullptr) ::ReleaseDC(nullptr, screen);
  return perInch > 0 ? perInch : 96;
}

}  // namespace

FontHandle createPointFont(const wchar_t* face, int points, bool bold, bool underline) {
  // Negative: the height of the characters, not of the cell, as a point size means.
  const int height = -::MulDiv(points, screenPixelsPerInch(), 72);
  return FontHandle(::CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                                  underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face));
}

void setChildFonts(HWND window, HFONT font) {
  ::EnumChildWindows(window, &setFontOf, reinterpret_cast<LPARAM>(font));
}

int textWidth(HFONT font, const std::wstring& text) {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return 0;
  // The previous font goes back before the context is released, so `font` is not left selected.
  HGDIOBJ previous = ::SelectObject(screen, font);
  SIZE extent{};
  ::GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
  ::SelectObject(screen, previous);
  ::ReleaseDC(nullptr, screen);
  return extent.cx;
}

}  // namespace glimmer
