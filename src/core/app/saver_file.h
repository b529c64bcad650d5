#pragma once

#include <filesystem>
#include <optional>

namespace glimmer {

// The file whose package the run plays: the one given with --file, else the program itself.
std::filesystem::path saverFilePath(const std::optional<std::filesystem::path>& fileArgument);

// The running program's own file.
std::filesystem::path ownExecutablePath();

}  // namespace glimmer
