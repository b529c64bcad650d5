#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace glimmer {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct IconDeleter {
  void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// A font of `face` at `points` on the screen's resolution; a face the system lacks gives its
// closest match.
FontHandle createPointFont(const wchar_t* face, int points, bool bold = false,
                           bool underline = false);

// Sets `font` on the window's child controls (the window keeps ownership of nothing).
void setChildFonts(HWND window, HFONT font);

// The width in pixels of one line of `text` drawn in `font`.
int textWidth(HFONT font, const std::wstring& text);

}  // namespace glimmer
