#include "core/system/run_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace glimmer {
namespace {

bool isOwnPrivateFolder(const struct stat& status) {
  return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 0077) == 0;
}

// An flock on the folder itself: the system lets it go when the process ends, however it ends.
// The descriptor is not inherited by the programs the saver starts.
class FolderFlock final : public RunFolderLock {
 public:
  explicit FolderFlock(int descriptor) : descriptor_(descriptor) {}
  ~FolderFlock() override { ::close(descriptor_); }
  FolderFlock(const FolderFlock&) = delete;
  FolderFlock& operator=(const FolderFlock&) = delete;

  bool folderStillThere() const override {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && status.st_nlink > 0;
  }

 private:
  int descriptor_;
};

}  // namespace

std::unique_ptr<RunFolderLock> lockRunFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  auto lock = std::make_unique<FolderFlock>(descriptor);
  struct stat status {};
  // A folder removed between its opening and the lock (by a neighbour sweeping it) is no use.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::fstat(descriptor, &status) != 0 ||
      status.st_nlink == 0 || !isOwnPrivateFolder(status))
    return nullptr;
  return lock;
}

std::filesystem::path makeUniquePrivateFolder(const std::filesystem::path& parent,
                                              std::string_view prefix) {
  std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(),
                            "cannot create a private temporary folder in " + parent.string());
  return pattern;
}

}  // namespace glimmer
