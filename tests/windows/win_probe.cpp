// A small Windows program the end-to-end test starts under Wine to look at the saver from the
// inside: it hosts a preview in a window of its own, finds the presentation's toolbar buttons
// and closes the message box of a damaged package.
//   win_probe preview SAVER   host SAVER /p HWND, check it fills the host's client area, follows
//                             its size and ends with the host
//   win_probe button TEXT     wait for a visible push button captioned TEXT
//   win_probe press TEXT      the same, then click it
//   win_probe message TITLE   wait for a message box titled TITLE and press its OK button
//   win_probe resources FILE  print what the system reads of FILE's resources: its string 1 (the
//                             Screen Saver settings' name), its version, whether it has an icon
//                             and an application manifest
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr COLORREF HostColor = RGB(255, 0, 255);
constexpr int HostWidth = 320;
constexpr int HostHeight = 240;
constexpr DWORD WaitStepMs = 100;

struct Size {
  int width = 0;
  int height = 0;
};

void pumpFor(DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < milliseconds) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(10);
  }
}

HWND createHost() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hbrBackground = ::CreateSolidBrush(HostColor);
  windowClass.lpszClassName = L"GlimmerPreviewHost";
  ::RegisterClassW(&windowClass);
  RECT outer{0, 0, HostWidth, HostHeight};
  ::AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
  HWND host = ::CreateWindowW(L"GlimmerPreviewHost", L"Preview host", WS_OVERLAPPEDWINDOW, 40, 40,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
  ::ShowWindow(host, SW_SHOW);
  ::UpdateWindow(host);
  return host;
}

// The share of a grid of points inside the host's client area that no longer show its colour.
double drawnShare(HWND host) {
  HDC screen = ::GetDC(nullptr);
  int drawn = 0;
  int total = 0;
  for (int y = 8; y < HostHeight; y += 16) {
    for (int x = 8; x < HostWidth; x += 16) {
      POINT point{x, y};
      ::ClientToScreen(host, &point);
      ++total;
      if (::GetPixel(screen, point.x, point.y) != HostColor) ++drawn;
    }
  }
  ::ReleaseDC(nullptr, screen);
  return total == 0 ? 0.0 : static_cast<double>(drawn) / total;
}

Size childClientSize(HWND host) {
  HWND child = ::GetWindow(host, GW_CHILD);
  RECT client{};
  if (child == nullptr || !::IsWindowVisible(child)) return {};
  ::GetClientRect(child, &client);
  return {client.right, client.bottom};
}

// Waits until the preview fills the host's client area of the given size.
bool fillsHost(HWND host, Size size) {
  Size child{};
  for (int attempt = 0; attempt < 300; ++attempt) {
    pumpFor(WaitStepMs);
    child = childClientSize(host);
    if (child.width == size.width && child.height == size.height) break;
  }
  std::printf("preview: host %dx%d, preview %dx%d\n", size.width, size.height, child.width,
              child.height);
  return child.width == size.width && child.height == size.height;
}

void resizeClient(HWND host, Size size) {
  RECT outer{0, 0, size.width, size.height};
  ::AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
  ::SetWindowPos(host, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

int hostPreview(const wchar_t* saver) {
  HWND host = createHost();
  pumpFor(500);
  std::wstring commandLine = L"\"" + std::wstring(saver) + L"\" /p " +
                             std::to_wstring(reinterpret_cast<std::uintptr_t>(host));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    std::printf("preview: the saver cannot be started\n");
    return 1;
  }
  const bool fills = fillsHost(host, {HostWidth, HostHeight});
  // What shows on screen, for the record: Wine draws no child window of another process.
  pumpFor(1000);
  std::printf("preview: %.0f%% of the host's client area shows the preview\n",
              drawnShare(host) * 100);
  resizeClient(host, {HostWidth + 80, HostHeight + 60});
  const bool follows = fillsHost(host, {HostWidth + 80, HostHeight + 60});
  ::DestroyWindow(host);
  const DWORD ended = ::WaitForSingleObject(process.hProcess, 10000);
  std::printf("preview: the saver %s when its host went away\n",
              ended == WAIT_OBJECT_0 ? "ended" : "did not end");
  if (ended != WAIT_OBJECT_0) ::TerminateProcess(process.hProcess, 3);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return fills && follows && ended == WAIT_OBJECT_0 ? 0 : 1;
}

struct ButtonSearch {
  const wchar_t* text;
  HWND found = nullptr;
};

BOOL CALLBACK checkChild(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<ButtonSearch*>(parameter);
  wchar_t className[32]{};
  wchar_t caption[64]{};
  ::GetClassNameW(window, className, 32);
  ::GetWindowTextW(window, caption, 64);
  if (::lstrcmpiW(className, L"Button") == 0 && std::wstring(caption) == search.text &&
      ::IsWindowVisible(window))
    search.found = window;
  return search.found ? FALSE : TRUE;
}

BOOL CALLBACK checkTopLevel(HWND window, LPARAM parameter) {
  ::EnumChildWindows(window, &checkChild, parameter);
  return reinterpret_cast<ButtonSearch*>(parameter)->found ? FALSE : TRUE;
}

int findButton(const wchar_t* text, bool press) {
  ButtonSearch search{text};
  for (int attempt = 0; attempt < 300 && search.found == nullptr; ++attempt) {
    ::EnumWindows(&checkTopLevel, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) ::Sleep(WaitStepMs);
  }
  std::printf("button: %s\n", search.found != nullptr ? "shown" : "not found");
  if (search.found == nullptr) return 1;
  if (press) ::PostMessageW(search.found, BM_CLICK, 0, 0);
  return 0;
}

int closeMessage(const wchar_t* title) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    if (HWND box = ::FindWindowW(L"#32770", title)) {
      std::printf("message: found\n");
      ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      return 0;
    }
    ::Sleep(WaitStepMs);
  }
  std::printf("message: not found\n");
  return 1;
}

// Waits for a visible top-level window captioned `title` and prints its place on the screen as
// "window: LEFT TOP WIDTH HEIGHT".
int findWindow(const wchar_t* title) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    HWND window = ::FindWindowW(nullptr, title);
    if (window != nullptr && ::IsWindowVisible(window)) {
      RECT place{};
      ::GetWindowRect(window, &place);
      std::printf("window: %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left,
                  place.bottom - place.top);
      return 0;
    }
    ::Sleep(WaitStepMs);
  }
  std::printf("window: not found\n");
  return 1;
}

// The version resource's product version, as the shell reads it ("none" without one).
std::string fileVersion(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file, &ignored);
  std::string data(size, '\0');
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (size == 0 || !::GetFileVersionInfoW(file, 0, size, data.data()) ||
      !::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length))
    return "none";
  return std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
         std::to_string(LOWORD(fixed->dwProductVersionMS)) + "." +
         std::to_string(HIWORD(fixed->dwProductVersionLS)) + "." +
         std::to_string(LOWORD(fixed->dwProductVersionLS));
}

std::string utf8(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
  return result;
}

// Loads FILE as the Screen Saver settings do (a data file, nothing of it runs) and prints
// "name: ...", "version: ...", "icon: yes|no" and "manifest: yes|no".
int showResources(const wchar_t* file) {
  HMODULE module =
      ::LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    std::printf("resources: cannot load the file\n");
    return 1;
  }
  wchar_t name[256] = {};
  const int nameLength = ::LoadStringW(module, 1, name, 256);
  std::printf("name: %s\n", utf8(std::wstring(name, static_cast<std::size_t>(nameLength))).c_str());
  std::printf("version: %s\n", fileVersion(file).c_str());
  std::printf("icon: %s\n", ::FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON) != nullptr
                                ? "yes"
                                : "no");
  std::printf("manifest: %s\n",
              ::FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST) != nullptr ? "yes" : "no");
  ::FreeLibrary(module);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::printf(
        "usage: win_probe preview SAVER | button TEXT | press TEXT | message TITLE | window "
        "TITLE | resources FILE\n");
    return 2;
  }
  const std::wstring command = argv[1];
  if (command == L"preview") return hostPreview(argv[2]);
  if (command == L"button") return findButton(argv[2], false);
  if (command == L"press") return findButton(argv[2], true);
  if (command == L"message") return closeMessage(argv[2]);
  if (command == L"window") return findWindow(argv[2]);
  if (command == L"resources") return showResources(argv[2]);
  return 2;
}
