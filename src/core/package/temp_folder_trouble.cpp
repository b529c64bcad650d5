#include "core/package/temp_folder_trouble.h"

#include <mutex>
#include <utility>

namespace glimmer {
namespace {

struct NotedTrouble {
  std::mutex guard;
  std::optional<std::string> first;
};

NotedTrouble& notedTrouble() {
  static NotedTrouble noted;
  return noted;
}

}  // namespace

void TempFolderTrouble::note(const std::string& description) noexcept {
  try {
    NotedTrouble& noted = notedTrouble();
    const std::lock_guard lock(noted.guard);
    if (!noted.first) noted.first = description;
  } catch (...) {
    // Out of memory for the text: the failure itself still shows as a missing file.
  }
}

std::optional<std::string> TempFolderTrouble::take() {
  NotedTrouble& noted = notedTrouble();
  const std::lock_guard lock(noted.guard);
  return std::exchange(noted.first, std::nullopt);
}

}  // namespace glimmer
