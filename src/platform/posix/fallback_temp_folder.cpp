#include "platform/posix/fallback_temp_folder.h"

#include "core/package/run_folder.h"

namespace glimmer {
namespace {

std::string namePrefix(unsigned userId) {
  return "glimmer-" + std::to_string(userId) + "-";
}

}  // namespace

void removeAbandonedFallbackFolders(const std::string& base, unsigned userId) {
  removeAbandonedRunFolders(base, namePrefix(userId));
}

std::string fallbackTempFolder(const std::string& base, unsigned userId) {
  return heldRunFolder(base, namePrefix(userId));
}

}  // namespace glimmer
