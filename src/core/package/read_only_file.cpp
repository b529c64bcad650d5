/*
 * Holds one POSIX file descriptor for the life of the object and serves byte ranges by absolute
 * position. The constructor opens the file and records its size once; both read methods check
 * their range against that size before reading. readAt allocates the buffer and leaves the reading
 * to readInto. Failures surface as DamagedPackage.
 */
#include "core/package/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/package/damaged_package.h"

namespace glimmer {

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) {
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) throw DamagedPackage("cannot open " + path.string());
  struct stat status {};
  // The destructor does not run when a constructor throws, so this branch has to close the
  // descriptor itself.
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor_);
    throw DamagedPackage("not a regular file: " + path.string());
  }
  size_ = status.st_size;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::vector<std::uint8_t> ReadOnlyFile::readAt(std::int64_t position, std::int64_t count) const {
  // Checked before the vector is allocated, so a damaged count cannot ask for more memory than the
  // file has bytes. Subtracting avoids the overflow that position + count could have: with size
  // 100 and position 90, count may be at most 10.
  if (count < 0 || position < 0 || position > size_ || count > size_ - position) {
    throw DamagedPackage("read outside the file");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  readInto(position, bytes);
  return bytes;
}

void ReadOnlyFile::readInto(std::int64_t position, std::span<std::uint8_t> buffer) const {
  const auto count = static_cast<std::int64_t>(buffer.size());
  if (position < 0 || position > size_ || count > size_ - position) {
    throw DamagedPackage("read outside the file");
  }
  std::size_t done = 0;
  while (done < buffer.size()) {
    // pread may deliver less than asked, so the loop continues from the bytes already done.
    const ssize_t got = ::pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(position + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) continue;
    // Zero means end of file, which can still happen if the file shrank after its size was taken.
    if (got <= 0) throw DamagedPackage("the file ended early");
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace glimmer
