#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace glimmer {

// Writes the file under a temporary name beside it and renames it into place, so that readers
// never see half of it and an old file stays whole when writing fails. A failure throws
// std::system_error naming `path` (never the temporary name, which means nothing to anyone).
// Each system defines it in its platform folder.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace glimmer
