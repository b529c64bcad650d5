#include "core/system/free_space.h"

#include <windows.h>

namespace glimmer {

std::optional<std::uint64_t> freeSpaceOf(const std::filesystem::path& folder) noexcept {
  ULARGE_INTEGER available{};
  // The bytes left to this user, after any quota.
  if (!::GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
  return available.QuadPart;
}

}  // namespace glimmer
