#include "core/app/saver_file.h"

namespace glimmer {

std::filesystem::path saverFilePath(const std::optional<std::filesystem::path>& fileArgument) {
  return fileArgument ? *fileArgument : ownExecutablePath();
}

}  // namespace glimmer
