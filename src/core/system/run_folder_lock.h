#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace glimmer {

// Proof that a running saver still uses its private folder, held for as long as the process
// lives and gone with it however it ends (a kill included), so that a later saver can tell a
// living neighbour's folder from one left behind. Each system defines it in its platform folder:
// an flock on the folder on POSIX systems, a byte-range lock on a file inside it on Windows.
class RunFolderLock {
 public:
  virtual ~RunFolderLock() = default;

  // False once the folder has been removed under the lock.
  virtual bool folderStillThere() const = 0;
};

// Takes the lock of `folder`; nothing when a living process holds it, when the folder is gone
// or when it is not a private folder of this user.
std::unique_ptr<RunFolderLock> lockRunFolder(const std::filesystem::path& folder);

// Makes a new folder that only this user can enter, named `prefix` and a unique suffix, inside
// `parent`. Throws std::runtime_error naming `parent` when none can be made.
std::filesystem::path makeUniquePrivateFolder(const std::filesystem::path& parent,
                                              std::string_view prefix);

}  // namespace glimmer
