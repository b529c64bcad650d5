#include "platform/posix/fallback_temp_folder.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/package/run_folder.h"

namespace glimmer {
namespace {

std::string namePrefix(unsigned userId) {
  return "glimmer-" + std::to_string(userId) + "-";
}

struct HeldFolders {
  std::mutex guard;
  std::map<std::string, std::unique_ptr<RunFolder>> byBase;
};

HeldFolders& heldFolders() {
  static HeldFolders folders;
  return folders;
}

}  // namespace

void removeAbandonedFallbackFolders(const std::string& base, unsigned userId) {
  removeAbandonedRunFolders(base, namePrefix(userId));
}

std::string fallbackTempFolder(const std::string& base, unsigned userId) {
  HeldFolders& folders = heldFolders();
  const std::lock_guard lock(folders.guard);
  auto& held = folders.byBase[base];
  if (!held || !held->stillThere()) held = std::make_unique<RunFolder>(base, namePrefix(userId));
  return held->path();
}

}  // namespace glimmer
