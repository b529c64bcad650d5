#include "platform/win32/win32_desktop_wallpaper.h"

// shlobj.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <system_error>

namespace glimmer {
namespace {

constexpr const wchar_t* DesktopKey = L"Control Panel\\Desktop";

std::filesystem::path localAppData() {
  wchar_t* folder = nullptr;
  std::filesystem::path path;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder)))
    path = folder;
  ::CoTaskMemFree(folder);
  if (path.empty()) path = std::filesystem::temp_directory_path();
  return path;
}

bool writeString(HKEY key, const wchar_t* name, const std::wstring& value) {
  return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
         ERROR_SUCCESS;
}

// The placement values, in the order the system's own settings dialog keeps them.
bool writeDesktopValues(const std::wstring& file, WallpaperMode mode) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
    return false;
  const bool written =
      writeString(key, L"Wallpaper", file) && writeString(key, L"TileWallpaper", L"0") &&
      writeString(key, L"WallpaperStyle", mode == WallpaperMode::Stretched ? L"2" : L"0") &&
      writeString(key, L"WallpaperOriginX", L"0") && writeString(key, L"WallpaperOriginY", L"0");
  ::RegCloseKey(key);
  return written;
}

}  // namespace

std::filesystem::path Win32DesktopWallpaper::wallpaperFile() {
  return wallpaperFileIn(localAppData() / "Glimmerbox");
}

bool Win32DesktopWallpaper::SetWallpaper(const std::filesystem::path& file, WallpaperMode mode) {
  // The system keeps the path as given; a relative one would depend on the saver's folder.
  std::error_code error;
  std::wstring path = std::filesystem::absolute(file, error).make_preferred().wstring();
  if (error) return false;
  if (!writeDesktopValues(path, mode)) return false;
  return ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path.data(),
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

}  // namespace glimmer
