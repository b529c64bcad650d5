#include "platform/win32/win32_shell.h"

// shellapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "core/package/link_for_shell.h"
#include "core/system/package_text.h"
#include "platform/win32/command_line.h"
#include "platform/win32/wide_text.h"

namespace glimmer {

std::optional<std::wstring> urlForShellExecute(const std::string& url) {
  const auto checked = linkForShell(url);
  if (!checked || *checked != url) return std::nullopt;
  return wideFromUtf8(decodePackageText(url));
}

void Win32Shell::openUrl(const std::string& url) {
  const auto link = urlForShellExecute(url);
  if (!link) return;
  ::ShellExecuteW(nullptr, L"open", link->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Shell::startProgram(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) {
  std::wstring commandLine = commandLineFor(program, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The program is named outright, so no search path or command interpreter has a say.
  if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process)) {
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
}

}  // namespace glimmer
