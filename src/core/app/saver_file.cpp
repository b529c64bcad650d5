#include "core/app/saver_file.h"

#include <stdexcept>

namespace glimmer {

std::filesystem::path ownExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the program's own file: " + error.message());
  return path;
}

std::filesystem::path saverFilePath(const std::optional<std::filesystem::path>& fileArgument) {
  return fileArgument ? *fileArgument : ownExecutablePath();
}

}  // namespace glimmer
