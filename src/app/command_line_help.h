#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// What `glimmer --help` prints, and what follows a malformed command line on standard error.
std::string_view usageText();

// "glimmer VERSION", the answer to --version.
std::string versionText();

}  // namespace glimmer
