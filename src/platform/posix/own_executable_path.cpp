#include "core/system/own_executable_path.h"

#include <stdexcept>

namespace glimmer {

std::filesystem::path ownExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the program's own file: " + error.message());
  return path;
}

}  // namespace glimmer
