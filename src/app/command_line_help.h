#pragma once

#include <span>
#include <string>
#include <string_view>

namespace glimmer {

// What `glimmer --help` prints, and what follows a malformed command line on standard error.
std::string_view usageText();

// "glimmer VERSION", the answer to --version.
std::string versionText();

enum class InformationRequest { None, Help, Version };

// Whether the arguments ask only for the usage or the version. A presentation copy ignores
// every argument and never asks; a headless run answers --help itself, with its own options.
// --help wins over --version.
InformationRequest informationRequest(std::string_view programPath,
                                      std::span<const std::string> arguments);

}  // namespace glimmer
