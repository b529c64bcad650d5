#include "core/system/free_space.h"

#include <sys/statvfs.h>

namespace glimmer {

std::optional<std::uint64_t> freeSpaceOf(const std::filesystem::path& folder) noexcept {
  struct statvfs status {};
  if (::statvfs(folder.c_str(), &status) != 0) return std::nullopt;
  // The blocks left to an ordinary user, not those kept for the system's administrator.
  return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

}  // namespace glimmer
