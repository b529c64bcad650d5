#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace glimmer {

// The bytes this user may still write on the file system that holds `folder`; nothing when the
// system cannot tell. Each system defines it in its platform folder.
std::optional<std::uint64_t> freeSpaceOf(const std::filesystem::path& folder) noexcept;

}  // namespace glimmer
