// The glimmer runtime: a saver with its package appended, or `glimmer --file SAVER`, in the role
// its extension and command line ask for; `--headless` runs it on a virtual clock instead.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/app/run_mode.h"
#include "core/app/saver_file.h"
#include "headless/headless_options.h"
#include "headless/run_headless.h"
#include "qt/run_qt_saver.h"

namespace {

int runHeadlessFromCommandLine(const std::vector<std::string>& arguments) {
  std::string help;
  const auto options = glimmer::parseHeadlessOptions(arguments, help);
  if (!options) {
    std::cout << help;
    return 0;
  }
  return glimmer::runHeadless(*options, glimmer::ownExecutablePath().string());
}

int runWithDisplay(int argc, char** argv, const std::vector<std::string>& arguments) {
  const auto program = glimmer::ownExecutablePath();
  const char* xscreensaverWindow = std::getenv("XSCREENSAVER_WINDOW");
  const glimmer::RunMode mode = glimmer::DecideRunMode(
      program.string(), arguments,
      xscreensaverWindow ? std::optional<std::string_view>(xscreensaverWindow) : std::nullopt);
  const auto saverFile = glimmer::saverFilePath(
      mode.saverFile ? std::optional<std::filesystem::path>(*mode.saverFile) : std::nullopt);
  return glimmer::runQtSaver(argc, argv, mode, saverFile);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (glimmer::wantsHeadless(arguments)) return runHeadlessFromCommandLine(arguments);
    return runWithDisplay(argc, argv, arguments);
  } catch (const glimmer::InvalidCommandLine& error) {
    std::cerr << "glimmer: " << error.what() << '\n';
    return 2;
  } catch (const std::invalid_argument& error) {
    std::cerr << "glimmer: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "glimmer: " << error.what() << '\n';
    return 1;
  }
}
