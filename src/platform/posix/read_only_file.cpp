#include "core/system/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/package/damaged_package.h"

namespace glimmer {
namespace {

const char* kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// Opening a pipe without a writer, or some devices, blocks in open() itself; without blocking the
// kind of file is known before any read, and anything but a regular file is refused. The details
// leave the path out: whoever reports them names the file.
int openRegularFileWithoutBlocking(const std::filesystem::path& path, std::int64_t& size) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) {
    throw DamagedPackage(std::string("cannot open it: ") + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const std::string kind = kindOfFile(status.st_mode);
    ::close(descriptor);
    throw DamagedPackage("it is " + kind + ", not a regular file");
  }
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(descriptor);
    throw DamagedPackage(std::string("cannot read it: ") + std::strerror(errno));
  }
  size = status.st_size;
  return descriptor;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) {
  descriptor_ = openRegularFileWithoutBlocking(path, size_);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::vector<std::uint8_t> ReadOnlyFile::readAt(std::int64_t position, std::int64_t count) const {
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
    const ssize_t got = ::pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(position + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw DamagedPackage("the file ended early");
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace glimmer
