// The glimmer runtime on Windows: a saver with its package appended (named .scr, or .exe for a
// presentation), or `glimmer --file SAVER`, in the role its extension and command line ask for;
// the bare runtime answers --help and --version. A GUI program: it has no console of its own, so
// what goes wrong before a window exists is shown in a message box.
#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line_help.h"
#include "core/app/run_mode.h"
#include "core/app/saver_file.h"
#include "core/package/appended_package.h"
#include "core/package/temp_folder.h"
#include "core/system/own_executable_path.h"
#include "core/system/termination_signals.h"
#include "platform/win32/wide_text.h"
#include "win32/run_win32_saver.h"

namespace {

constexpr int BadCommandLineStatus = 2;

void reportStartFailure(const std::string& text) {
  const std::wstring message = glimmer::wideFromUtf8("glimmer: " + text);
  ::MessageBoxW(nullptr, message.c_str(), L"Screen Saver", MB_OK | MB_ICONERROR);
}

// Standard output as the program was given it (a redirection, Wine's terminal), else the console
// of the command prompt that started it; false when there is neither.
bool haveStandardOutput() {
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) return true;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  return std::freopen("CONOUT$", "w", stdout) != nullptr;
}

void printInformation(const std::string& text) {
  if (haveStandardOutput()) {
    std::cout << text << std::flush;
    return;
  }
  const std::wstring message = glimmer::wideFromUtf8(text);
  ::MessageBoxW(nullptr, message.c_str(), L"glimmer", MB_OK | MB_ICONINFORMATION);
}

// --help and --version answer and end the run, as on Linux; a presentation copy never asks.
std::optional<int> answerInformationRequest(const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            glimmer::OwnPackage ownPackage) {
  switch (glimmer::informationRequest(program, arguments, ownPackage)) {
    case glimmer::InformationRequest::Help:
      printInformation(std::string(glimmer::usageText()));
      return 0;
    case glimmer::InformationRequest::Version:
      printInformation(glimmer::versionText());
      return 0;
    case glimmer::InformationRequest::None:
      break;
  }
  return std::nullopt;
}

int runFrontEnd(const std::vector<std::string>& arguments,
                const glimmer::TerminationSignals& signals) {
  try {
    const auto program = glimmer::ownExecutablePath();
    const auto ownPackage = glimmer::hasAppendedPackage(program) ? glimmer::OwnPackage::Appended
                                                                 : glimmer::OwnPackage::None;
    if (const auto answered = answerInformationRequest(program.string(), arguments, ownPackage))
      return *answered;
    const glimmer::RunMode mode =
        glimmer::DecideRunMode(program.string(), arguments, std::nullopt, ownPackage);
    const auto saverFile = glimmer::saverFilePath(
        mode.saverFile ? std::optional<std::filesystem::path>(*mode.saverFile) : std::nullopt);
    return glimmer::runWin32Saver(mode, saverFile, &signals);
  } catch (const glimmer::InvalidCommandLine& error) {
    reportStartFailure(error.what());
    return BadCommandLineStatus;
  } catch (const std::invalid_argument& error) {
    reportStartFailure(error.what());
    return BadCommandLineStatus;
  } catch (const std::exception& error) {
    reportStartFailure(error.what());
    return 1;
  }
}

}  // namespace

// The wide entry point: arguments reach core as UTF-8, whatever the system's code page.
int wmain(int argc, wchar_t** argv) {
  glimmer::TerminationSignals signals;
  // The shell may hand a link to a shell extension, which needs COM on the calling thread.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::vector<std::string> arguments;
  for (int index = 1; index < argc; ++index)
    arguments.push_back(glimmer::utf8FromWide(argv[index]));
  const int status = runFrontEnd(arguments, signals);
  if (SUCCEEDED(com)) ::CoUninitialize();
  glimmer::removeRunFolder();
  signals.endBySignal();
  return status;
}
