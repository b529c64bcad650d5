#pragma once

#include <optional>
#include <string>

#include "core/platform/shell.h"

namespace glimmer {

// The Windows shell's openers. Links reach ShellExecuteW with the "open" verb only after the same
// check as on Linux; programs are started by CreateProcessW with a quoted command line, never
// through cmd.exe. The thread that opens links should have COM set up (as the front end's UI
// thread has), since some URL handlers need it.
class Win32Shell final : public Shell {
 public:
  void openUrl(const std::string& url) override;
  void startProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override;
};

// The text ShellExecuteW is given for a link, or nothing: only a link that passed the exit-link
// check (and so comes back from it unchanged) is handed on; the package's code page is read as
// its other texts are.
std::optional<std::wstring> urlForShellExecute(const std::string& url);

}  // namespace glimmer
