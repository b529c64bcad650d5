#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace glimmer {

// A file opened read-only for one read of the package and closed again when this goes away.
// Every read is checked against the file's size, so no offset can reach outside the file. Each
// system defines it in its platform folder.
class ReadOnlyFile {
 public:
  // Refuses at once, without blocking, anything but a regular file (a pipe, a device, a folder).
  explicit ReadOnlyFile(const std::filesystem::path& path);  // throws DamagedPackage
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  std::int64_t size() const { return size_; }

  // Reads exactly `count` bytes at `position`; throws DamagedPackage when they are not all there.
  std::vector<std::uint8_t> readAt(std::int64_t position, std::int64_t count) const;
  void readInto(std::int64_t position, std::span<std::uint8_t> buffer) const;

 private:
  int descriptor_ = -1;  // the system's handle of the open file
  std::int64_t size_ = 0;
};

}  // namespace glimmer
