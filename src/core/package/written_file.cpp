#include "core/package/written_file.h"

#include <system_error>

namespace glimmer {

std::optional<WrittenFile> WrittenFile::of(std::int32_t key, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return WrittenFile{key, file, size, time};
}

bool stillAsWritten(const std::optional<WrittenFile>& written, std::int32_t key,
                    const std::filesystem::path& file) {
  return written && written == WrittenFile::of(key, file);
}

}  // namespace glimmer
