#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmer {

// The command line a Windows program splits back into exactly these arguments: the program's
// path first (quoted whole; a path cannot hold a quote), then each argument quoted where needed by
// the rules of CommandLineToArgvW and the C runtime: backslashes count only before a quote, so
// those runs are doubled, and each quote is escaped. Arguments are UTF-8.
std::wstring commandLineFor(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments);

// One argument, quoted for that split.
std::wstring quotedArgument(const std::wstring& argument);

}  // namespace glimmer
