#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace glimmer {

// Replaces `file` with `contents`, readable by the user alone: written to `file`.tmp, synced,
// renamed over the old file and the folder synced, so a failed write or a crash never loses what
// was stored. Returns the file that could not be written (the temporary one when it could not be
// created), nothing on success. Each system defines it in its platform folder.
std::optional<std::filesystem::path> replaceFileDurably(const std::filesystem::path& file,
                                                        std::string_view contents);

}  // namespace glimmer
