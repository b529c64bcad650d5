#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace glimmer {

// Parses `arguments` (the program's, without its name) with `app`. False when they ask for the
// help, which is then left in `helpText`; a command line CLI11 refuses throws
// std::invalid_argument with its words.
bool parseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                      std::string& helpText);

}  // namespace glimmer
