#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/system/run_folder_lock.h"

namespace glimmer {

// The name every run folder of a saver starts with inside the per-user temporary folder.
inline constexpr std::string_view RunFolderPrefix = "run-";

// The private folder of one running saver inside a shared parent, so that savers of the same user
// running at once (one per screen) never see or delete each other's files, which keep the fixed
// names the package gives them. Making one first removes the folders of savers that no longer
// run; the folder goes with its files when this object does.
class RunFolder {
 public:
  // Throws std::runtime_error when no folder can be made in `parent`.
  explicit RunFolder(const std::filesystem::path& parent,
                     std::string_view prefix = RunFolderPrefix);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // Ends with the system's separator; names are appended directly.
  const std::string& path() const { return path_; }
  bool stillThere() const { return lock_->folderStillThere(); }

 private:
  std::filesystem::path folder_;
  std::string path_;
  std::unique_ptr<RunFolderLock> lock_;
};

// The run folder this process holds in `parent`, made at the first call and anew when it was
// removed under the run (a cleaner of old temporary files); the same for every later call.
// Thread-safe. Throws std::runtime_error when none can be made.
std::string heldRunFolder(const std::filesystem::path& parent,
                          std::string_view prefix = RunFolderPrefix);

// Removes every folder heldRunFolder made, with its files, ahead of the end of the process (which
// removes them too). Later calls make new ones.
void releaseHeldRunFolders() noexcept;

// Removes the folders named `prefix`… inside `parent` whose saver no longer runs. A courtesy:
// whatever goes wrong is left for the next start.
void removeAbandonedRunFolders(const std::filesystem::path& parent,
                               std::string_view prefix = RunFolderPrefix) noexcept;

}  // namespace glimmer
