// Shows one of the saver's auxiliary windows with sample contents and saves a picture of the
// screen around it, for the screenshots of the documentation (scripts/screenshots-windows.sh
// runs it under Wine and Xvfb).
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/events/saver_events.h"
#include "core/frontend/window_gallery_support.h"
#include "core/graphics/bitmap_draw.h"
#include "core/pictures/picture_writers.h"
#include "core/platform/message_boxes.h"
#include "core/platform/shell.h"
#include "core/platform/silent_media_player.h"
#include "core/windows/exit_banner.h"
#include "core/windows/playlist_editor.h"
#include "platform/win32/wide_text.h"
#include "win32/gdi_handles.h"
#include "win32/win32_about_window.h"
#include "win32/win32_exit_window.h"
#include "win32/win32_playlist_window.h"

namespace glimmer {
namespace {

constexpr DWORD ShowForMs = 800;

// Lets the window draw itself for a while.
void pumpFor(DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < milliseconds) {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(10);
  }
}

// The screen's pixels of `area`, read through a 32-bit top-down DIB section.
Bitmap32 screenPixels(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  Bitmap32 picture(width, height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP section = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = ::SelectObject(memory, section);
  ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  ::GdiFlush();
  std::memcpy(picture.pixels().data(), bits, static_cast<std::size_t>(width) * height * 4);
  ::SelectObject(memory, previous);
  ::DeleteObject(section);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  setAllAlphaOpaque(picture);
  return picture;
}

bool savePicture(const RECT& area, const std::wstring& out) {
  const auto png = encodePng(screenPixels(area));
  std::ofstream file(std::filesystem::path(out), std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

// The client area on the screen: the frame is the system's, not the program's.
RECT clientArea(HWND window) {
  RECT area{};
  ::GetClientRect(window, &area);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

bool showAndSave(HWND window, const RECT* area, const std::wstring& out) {
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  if (HWND first = ::GetNextDlgTabItem(window, nullptr, FALSE)) ::SetFocus(first);
  pumpFor(ShowForMs);
  return savePicture(area != nullptr ? *area : clientArea(window), out);
}

bool showPlaylist(const std::wstring& out) {
  SilentMediaPlayer player;
  InertMessages messages;
  PlaylistEditor editor(player, messages, "Sample Saver");
  editor.addChosenFiles(
      {"C:\\Users\\user\\Music\\Morning Light.mp3", "C:\\Users\\user\\Music\\Rondo.mid",
       "C:\\Users\\user\\Music\\Waves at Dusk.wav", "C:\\Users\\user\\Music\\Old Radio.wma"});
  editor.select(1);
  TPlaylistWindow window(nullptr, editor);
  return showAndSave(window.handle(), nullptr, out);
}

bool showAbout(const std::wstring& out) {
  InertShell shell;
  const TSCVarSizeInfo strings = sampleAboutStrings();
  TAboutWindow window(nullptr, ::LoadIconW(nullptr, IDI_APPLICATION), shell, shell);
  window.FormShow(strings);
  return showAndSave(window.handle(), nullptr, out);
}

// A blue gradient with two lines of text, drawn by GDI.
Bitmap32 samplePicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int t = (x * 256 / width + y * 256 / height) / 2;
      const int red = 20 + (90 - 20) * t / 256;
      const int green = 60 + (180 - 60) * t / 256;
      const int blue = 140 + (220 - 140) * t / 256;
      picture.row(y)[x] = 0xFF000000u | (red << 16) | (green << 8) | blue;
    }
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC memory = ::CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP section = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::memcpy(bits, picture.pixels().data(), static_cast<std::size_t>(width) * height * 4);
  HGDIOBJ previous = ::SelectObject(memory, section);
  ::SetBkMode(memory, TRANSPARENT);
  ::SetTextColor(memory, RGB(255, 255, 255));
  const FontHandle large = createPointFont(L"Tahoma", 22, true);
  const FontHandle small = createPointFont(L"Tahoma", 12);
  RECT upper{0, 0, width, height - 40};
  ::SelectObject(memory, large.get());
  ::DrawTextW(memory, L"Thank you for watching", -1, &upper,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT lower{0, 60, width, height};
  ::SelectObject(memory, small.get());
  ::DrawTextW(memory, L"More savers at www.example.com", -1, &lower,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::GdiFlush();
  std::memcpy(picture.pixels().data(), bits, static_cast<std::size_t>(width) * height * 4);
  ::SelectObject(memory, previous);
  ::DeleteObject(section);
  ::DeleteDC(memory);
  setAllAlphaOpaque(picture);
  return picture;
}

bool showExitBanner(const std::wstring& out) {
  InertShell shell;
  const Bitmap32 picture = samplePicture(480, 300);
  const Size screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  ExitBannerClicks clicks(shell, shell, "https://www.example.com/");
  TExitWindow window(picture, exitBannerGeometry({480, 300}, screen), clicks);
  const RECT wholeScreen{0, 0, screen.width, screen.height};
  return showAndSave(window.handle(), &wholeScreen, out);
}

}  // namespace
}  // namespace glimmer

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::cerr << "usage: glimmer-window-gallery playlist|about|exit-banner OUT.png\n";
    return 2;
  }
  const std::wstring which = argv[1];
  const std::wstring out = argv[2];
  bool saved = false;
  if (which == L"playlist")
    saved = glimmer::showPlaylist(out);
  else if (which == L"about")
    saved = glimmer::showAbout(out);
  else if (which == L"exit-banner")
    saved = glimmer::showExitBanner(out);
  else
    return 2;
  if (!saved) std::cerr << "cannot write " << glimmer::utf8FromWide(out) << '\n';
  return saved ? 0 : 1;
}
