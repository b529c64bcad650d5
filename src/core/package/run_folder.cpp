#include "core/package/run_folder.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/text/utf8_path.h"

namespace glimmer {
namespace {

// A sweeping neighbour may take a folder between its creation and its lock; a fresh name then.
constexpr int CreationAttempts = 8;

std::string withSeparator(const std::filesystem::path& folder) {
  std::string path = utf8FromPath(folder);
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  if (path.empty() || (path.back() != separator && path.back() != '/')) path.push_back(separator);
  return path;
}

std::vector<std::filesystem::path> candidateFolders(const std::filesystem::path& parent,
                                                    std::string_view prefix) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(parent, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->path().filename().string().starts_with(prefix)) continue;
    if (entry->is_symlink(ignored) || !entry->is_directory(ignored)) continue;
    folders.push_back(entry->path());
  }
  return folders;
}

void removeHeldFolder(const std::filesystem::path& folder,
                      std::unique_ptr<RunFolderLock> lock) noexcept {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  // Where the lock is a file inside the folder, the folder itself can only go once it is let go.
  lock.reset();
  std::filesystem::remove_all(folder, ignored);
}

struct HeldRunFolders {
  std::mutex guard;
  std::map<std::pair<std::filesystem::path, std::string>, std::unique_ptr<RunFolder>> byPlace;
};

HeldRunFolders& heldRunFolders() {
  static HeldRunFolders held;
  return held;
}

}  // namespace

std::string heldRunFolder(const std::filesystem::path& parent, std::string_view prefix) {
  HeldRunFolders& held = heldRunFolders();
  const std::lock_guard lock(held.guard);
  auto& folder = held.byPlace[{parent, std::string(prefix)}];
  if (!folder || !folder->stillThere()) folder = std::make_unique<RunFolder>(parent, prefix);
  return folder->path();
}

void releaseHeldRunFolders() noexcept {
  HeldRunFolders& held = heldRunFolders();
  const std::lock_guard lock(held.guard);
  held.byPlace.clear();
}

void removeAbandonedRunFolders(const std::filesystem::path& parent,
                               std::string_view prefix) noexcept {
  try {
    for (const auto& folder : candidateFolders(parent, prefix)) {
      if (auto lock = lockRunFolder(folder)) removeHeldFolder(folder, std::move(lock));
    }
  } catch (...) {
    // Clearing up never stops a run.
  }
}

RunFolder::RunFolder(const std::filesystem::path& parent, std::string_view prefix) {
  removeAbandonedRunFolders(parent, prefix);
  for (int attempt = 0; attempt < CreationAttempts && !lock_; ++attempt) {
    folder_ = makeUniquePrivateFolder(parent, prefix);
    lock_ = lockRunFolder(folder_);
  }
  if (!lock_)
    throw std::runtime_error("cannot hold a private temporary folder in " + parent.string());
  path_ = withSeparator(folder_);
}

RunFolder::~RunFolder() {
  removeHeldFolder(folder_, std::move(lock_));
}

}  // namespace glimmer
