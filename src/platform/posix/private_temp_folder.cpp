#include "platform/posix/private_temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "core/package/temp_folder.h"
#include "core/system/user_temp_folder.h"
#include "platform/posix/fallback_temp_folder.h"

namespace glimmer {
namespace {

bool isPrivateFolder(const std::string& path, unsigned userId) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == userId && (status.st_mode & 0077) == 0;
}

// Creates the folder with mode 0700, or accepts it when it already exists and is private.
bool ensurePrivateFolder(const std::string& path, unsigned userId) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return isPrivateFolder(path, userId);
}

std::string withSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

std::string baseFolder(const TempFolderEnvironment& environment) {
  if (environment.runtimeDir && !environment.runtimeDir->empty()) return *environment.runtimeDir;
  if (environment.tmpDir && !environment.tmpDir->empty()) return *environment.tmpDir;
  return "/tmp";
}

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::string privateTempFolder(const TempFolderEnvironment& environment) {
  const std::string base = baseFolder(environment);
  const std::string usual = withSeparator(base) + "glimmer-" + std::to_string(environment.userId);
  if (ensurePrivateFolder(usual, environment.userId)) return withSeparator(usual);
  return withSeparator(fallbackTempFolder(base, environment.userId));
}

std::string GetUserTempFolder() {
  return privateTempFolder({environmentValue("XDG_RUNTIME_DIR"), environmentValue("TMPDIR"),
                            static_cast<unsigned>(::getuid())});
}

}  // namespace glimmer
