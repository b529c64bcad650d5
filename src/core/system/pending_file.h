#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace glimmer {

// A file written in pieces under a temporary name beside its target and renamed into place on
// commit(), so that the target only ever appears complete; removed when it goes away uncommitted.
// A failure throws std::system_error naming the target: the temporary name means nothing to
// whoever asked for the file. Each system defines it in its platform folder.
class PendingFile {
 public:
  explicit PendingFile(const std::filesystem::path& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void write(std::span<const std::uint8_t> bytes);
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::intptr_t handle_ = -1;  // the system's handle of the open temporary file
  bool committed_ = false;
};

// Removes the file at `path` if there is one; a folder in its place stays. Reports nothing.
void removeFileQuietly(const std::filesystem::path& path) noexcept;

}  // namespace glimmer
