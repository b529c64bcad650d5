#include "headless/command_line_parse.h"

#include <stdexcept>

namespace glimmer {

bool parseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                      std::string& helpText) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    helpText = app.help();
    return false;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }
  return true;
}

}  // namespace glimmer
