#include "win32/win32_screen_saver_host.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

namespace glimmer {
namespace {

constexpr int PrintScreenHotKey = 1;
constexpr int ControlAltPrintScreenHotKey = 2;
constexpr wchar_t DisplayPropertiesTitle[] = L"Display Properties";

// A library of the system folder only, never one found beside the saver or on the path.
HMODULE loadSystemLibrary(const wchar_t* name) {
  return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// "ScreenSaveUsePassword" under the user's desktop settings: a number or a text holding one.
bool passwordSwitchedOn() {
  wchar_t text[16]{};
  DWORD size = sizeof(text);
  DWORD type = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"ScreenSaveUsePassword",
                     RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, text, &size) != ERROR_SUCCESS)
    return false;
  if (type == REG_DWORD) {
    DWORD value = 0;
    static_assert(sizeof(text) >= sizeof(value));
    std::memcpy(&value, text, sizeof(value));
    return value != 0;
  }
  return std::wcstol(text, nullptr, 10) != 0;
}

}  // namespace

Win32ScreenSaverHost::Win32ScreenSaverHost(std::function<HWND()> mainWindow)
    : mainWindow_(std::move(mainWindow)) {}

void Win32ScreenSaverHost::RegisterHotKeys() {
  hotKeyWindow_ = mainWindow_();
  ::RegisterHotKey(hotKeyWindow_, PrintScreenHotKey, 0, VK_SNAPSHOT);
  ::RegisterHotKey(hotKeyWindow_, ControlAltPrintScreenHotKey, MOD_CONTROL | MOD_ALT, VK_SNAPSHOT);
}

void Win32ScreenSaverHost::ReleaseHotKeys() {
  ::UnregisterHotKey(hotKeyWindow_, PrintScreenHotKey);
  ::UnregisterHotKey(hotKeyWindow_, ControlAltPrintScreenHotKey);
}

void Win32ScreenSaverHost::SaverRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  BOOL previous = FALSE;
  ::SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0);
}

void Win32ScreenSaverHost::DisableDisplayProperties() {
  HWND properties = ::FindWindowW(nullptr, DisplayPropertiesTitle);
  if (properties == nullptr) return;
  ::EnableWindow(properties, FALSE);
  ::SetForegroundWindow(properties);
}

void Win32ScreenSaverHost::EnableDisplayProperties() {
  if (HWND properties = ::FindWindowW(nullptr, DisplayPropertiesTitle))
    ::EnableWindow(properties, TRUE);
}

// Windows since NT keeps the saver's password in the logon session and checks it itself; the
// old check is still asked for where its library exists and says yes where it does not. The
// cursor shows for the check's own dialog and hides again when the check fails.
bool Win32ScreenSaverHost::VerifyPassword() {
  HWND foreground = ::GetForegroundWindow();
  ::ShowCursor(TRUE);
  if (!passwordSwitchedOn()) return true;
  HMODULE library = loadSystemLibrary(L"PASSWORD.CPL");
  if (library == nullptr) return true;
  using Verify = BOOL(WINAPI*)(HWND);
  const auto verify = reinterpret_cast<Verify>(
      reinterpret_cast<void*>(::GetProcAddress(library, "VerifyScreenSavePwd")));
  const bool accepted = verify == nullptr || verify(foreground) != FALSE;
  ::FreeLibrary(library);
  if (!accepted) ::ShowCursor(FALSE);
  return accepted;
}

// The change goes through the multiple provider router where it still offers the call; current
// systems have no password of the saver's own, so there the role ends with nothing to do.
void Win32ScreenSaverHost::ChangePassword(std::uint64_t ownerWindow) {
  HMODULE library = loadSystemLibrary(L"MPR.DLL");
  if (library == nullptr) return;
  using Change = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
  const auto change = reinterpret_cast<Change>(
      reinterpret_cast<void*>(::GetProcAddress(library, "PwdChangePasswordA")));
  if (change != nullptr)
    change("SCRSAVE", reinterpret_cast<HWND>(static_cast<std::uintptr_t>(ownerWindow)), 0, nullptr);
  ::FreeLibrary(library);
}

}  // namespace glimmer
