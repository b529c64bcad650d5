#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace glimmer {

// A temporary file as it was when it was written for this run: while it is still so, it is not
// written again (a large movie or melody would otherwise be written anew at every round). `key`
// names what was written (an item or record index), as files of one name hold different items.
struct WrittenFile {
  std::int32_t key = -1;
  std::filesystem::path file;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const WrittenFile&) const = default;

  // The state of `file` now, taken as written for `key`; nothing when it is not there.
  static std::optional<WrittenFile> of(std::int32_t key, const std::filesystem::path& file);
};

// Whether `file` still holds what `written` recorded for `key`.
bool stillAsWritten(const std::optional<WrittenFile>& written, std::int32_t key,
                    const std::filesystem::path& file);

}  // namespace glimmer
