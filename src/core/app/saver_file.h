#pragma once

#include <filesystem>
#include <optional>

#include "core/system/own_executable_path.h"

namespace glimmer {

// The file whose package the run plays: the one given with --file, else the program itself.
std::filesystem::path saverFilePath(const std::optional<std::filesystem::path>& fileArgument);

}  // namespace glimmer
