// The glimmer runtime: a saver with its package appended, or `glimmer --file SAVER`, in the role
// its extension and command line ask for; `--headless` runs it on a virtual clock instead.
#include <unistd.h>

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
#include "core/system/standard_streams.h"
#include "core/system/termination_signals.h"
#include "export/export_options.h"
#include "export/run_export.h"
#include "headless/headless_options.h"
#include "headless/run_headless.h"
#include "qt/run_qt_saver.h"

namespace {

int runHeadlessFromCommandLine(const std::vector<std::string>& arguments,
                               const glimmer::TerminationSignals& signals) {
  std::string help;
  const auto options = glimmer::parseHeadlessOptions(arguments, help);
  if (!options) {
    std::cout << help;
    return 0;
  }
  return glimmer::runHeadless(*options, glimmer::ownExecutablePath().string(), &signals);
}

int exportFromCommandLine(const std::vector<std::string>& arguments,
                          const glimmer::TerminationSignals& signals) {
  std::string help;
  const auto options = glimmer::parseExportOptions(arguments, help);
  if (!options) {
    std::cout << help;
    return 0;
  }
  return glimmer::runExport(*options, glimmer::ownExecutablePath().string(), &signals, std::cerr,
                            isatty(STDERR_FILENO) == 1);
}

glimmer::OwnPackage ownPackage() {
  return glimmer::hasAppendedPackage(glimmer::ownExecutablePath()) ? glimmer::OwnPackage::Appended
                                                                   : glimmer::OwnPackage::None;
}

int runWithDisplay(int argc, char** argv, const std::vector<std::string>& arguments,
                   const glimmer::TerminationSignals& signals) {
  const auto program = glimmer::ownExecutablePath();
  const char* xscreensaverWindow = std::getenv("XSCREENSAVER_WINDOW");
  const glimmer::RunMode mode = glimmer::DecideRunMode(
      program.string(), arguments,
      xscreensaverWindow ? std::optional<std::string_view>(xscreensaverWindow) : std::nullopt,
      ownPackage());
  const auto saverFile = glimmer::saverFilePath(
      mode.saverFile ? std::optional<std::filesystem::path>(*mode.saverFile) : std::nullopt);
  return glimmer::runQtSaver(argc, argv, mode, saverFile, &signals);
}

// --help and --version answer on standard output and end the run, as other programs do.
std::optional<int> answerInformationRequest(const std::vector<std::string>& arguments) {
  switch (
      glimmer::informationRequest(glimmer::ownExecutablePath().string(), arguments, ownPackage())) {
    case glimmer::InformationRequest::Help:
      std::cout << glimmer::usageText();
      return 0;
    case glimmer::InformationRequest::Version:
      std::cout << glimmer::versionText();
      return 0;
    case glimmer::InformationRequest::None:
      break;
  }
  return std::nullopt;
}

int runFrontEnd(int argc, char** argv, const glimmer::TerminationSignals& signals) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (const auto answered = answerInformationRequest(arguments)) return *answered;
    if (glimmer::wantsExport(arguments)) return exportFromCommandLine(arguments, signals);
    if (glimmer::wantsHeadless(arguments)) return runHeadlessFromCommandLine(arguments, signals);
    return runWithDisplay(argc, argv, arguments, signals);
  } catch (const glimmer::InvalidCommandLine& error) {
    std::cerr << "glimmer: " << error.what() << "\n\n" << glimmer::usageText();
    return 2;
  } catch (const std::invalid_argument& error) {
    std::cerr << "glimmer: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "glimmer: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  glimmer::openClosedStandardStreams();
  // Caught from the start: a host may stop the saver while it is still extracting its files.
  glimmer::TerminationSignals signals;
  const int status = runFrontEnd(argc, argv, signals);
  // The run has closed; its private folder goes before a signal may end the process, which
  // would skip the clean-up at exit.
  glimmer::removeRunFolder();
  // The run has closed and cleaned up; the host still learns that the signal ended it.
  signals.endBySignal();
  return status;
}
