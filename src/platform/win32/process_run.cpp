#include "core/system/process_run.h"

#include <windows.h>

#include "platform/win32/command_line.h"
#include "platform/win32/wide_text.h"

namespace glimmer {

int runProcessAndWait(const ProcessRun& run) {
  std::wstring commandLine = commandLineFor(run.program, run.arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = run.show == WindowShow::Hidden ? SW_HIDE : SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  const std::wstring folder = run.workingFolder.wstring();
  // The program is named outright, so no search path or command interpreter has a say; no
  // handle is inherited.
  if (!::CreateProcessW(run.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
    throw ProcessStartError(systemErrorText(::GetLastError()));
  ::CloseHandle(process.hThread);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process.hProcess, &exitCode);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

}  // namespace glimmer
