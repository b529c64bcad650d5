// A child for the tests of starting programs: writes the arguments it was started with, as the
// system splits its command line (CommandLineToArgvW) and as the C runtime does (wmain), to the
// file named by GLIMMER_ECHO_FILE. Each argument is UTF-8 and ends with a NUL; the two splits are
// separated by a byte 0x01. The file appears at once, whole (written aside, then renamed).
// shellapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
  const int needed = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(needed > 0 ? needed : 1), '\0');
  if (needed > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), needed, nullptr, nullptr);
  return out;  // with its NUL
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  wchar_t target[MAX_PATH];
  if (::GetEnvironmentVariableW(L"GLIMMER_ECHO_FILE", target, MAX_PATH) == 0) return 2;
  std::string contents;
  int count = 0;
  wchar_t** split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  for (int i = 1; i < count; ++i) contents += utf8(split[i]);
  ::LocalFree(split);
  contents += "\x01";
  for (int i = 1; i < argc; ++i) contents += utf8(argv[i]);
  const std::wstring aside = std::wstring(target) + L".part";
  HANDLE file = ::CreateFileW(aside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  DWORD written = 0;
  ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
  ::CloseHandle(file);
  return ::MoveFileExW(aside.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
