#include "platform/posix/fallback_temp_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace glimmer {
namespace {

constexpr int CreationAttempts = 8;

std::string namePrefix(unsigned userId) {
  return "glimmer-" + std::to_string(userId) + "-";
}

std::string withSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

bool isOwnPrivateFolder(const struct stat& status, unsigned userId) {
  return S_ISDIR(status.st_mode) && status.st_uid == userId && (status.st_mode & 0077) == 0;
}

// Takes the folder's lock for this process. Fails when another process holds it, when the folder
// is gone (a sweeping process may have removed it between its creation and this lock) or when it
// is not a private folder of this user.
int lockFolder(const std::string& path, unsigned userId) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::fstat(descriptor, &status) != 0 ||
      status.st_nlink == 0 || !isOwnPrivateFolder(status, userId)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// The fallback folder of this process, removed with its files when the process ends.
class HeldFolder {
 public:
  HeldFolder(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  ~HeldFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    ::close(descriptor_);
  }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  const std::string& path() const { return path_; }
  bool stillThere() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && status.st_nlink > 0;
  }

 private:
  std::string path_;
  int descriptor_;
};

struct HeldFolders {
  std::mutex guard;
  std::map<std::string, std::unique_ptr<HeldFolder>> byBase;
};

HeldFolders& heldFolders() {
  static HeldFolders folders;
  return folders;
}

std::unique_ptr<HeldFolder> makeHeldFolder(const std::string& base, unsigned userId) {
  for (int attempt = 0; attempt < CreationAttempts; ++attempt) {
    std::string pattern = withSeparator(base) + namePrefix(userId) + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) break;
    const int descriptor = lockFolder(pattern, userId);
    if (descriptor >= 0) return std::make_unique<HeldFolder>(pattern, descriptor);
  }
  throw std::runtime_error("cannot create a private temporary folder in " + base);
}

}  // namespace

void removeAbandonedFallbackFolders(const std::string& base, unsigned userId) {
  const std::string prefix = namePrefix(userId);
  // Clearing up is a courtesy: nothing that goes wrong here may stop the run.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path path = entry->path();
    if (!path.filename().string().starts_with(prefix)) continue;
    const int descriptor = lockFolder(path.string(), userId);
    if (descriptor < 0) continue;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    ::close(descriptor);
  }
}

std::string fallbackTempFolder(const std::string& base, unsigned userId) {
  HeldFolders& folders = heldFolders();
  const std::lock_guard lock(folders.guard);
  auto& held = folders.byBase[base];
  if (held && held->stillThere()) return held->path();
  removeAbandonedFallbackFolders(base, userId);
  held = makeHeldFolder(base, userId);
  return held->path();
}

}  // namespace glimmer
