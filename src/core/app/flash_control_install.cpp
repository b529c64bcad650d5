#include "core/app/flash_control_install.h"

namespace glimmer {

bool InstallFlashControl(const std::filesystem::path&, bool) {
  return false;
}

}  // namespace glimmer
