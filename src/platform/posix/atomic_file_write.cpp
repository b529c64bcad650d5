#include "core/system/atomic_file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace glimmer {
namespace {

[[noreturn]] void throwCannotWrite(const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

void writeAll(int descriptor, std::span<const std::uint8_t> bytes,
              const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throwCannotWrite(path, errno);
    if (written == 0) throwCannotWrite(path, ENOSPC);
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

// A fresh name beside the file, created exclusively with the mode the umask allows, as a plain
// create would give it.
int createTemporaryBeside(const std::filesystem::path& path, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path.string() + ".part-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter.fetch_add(1));
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::string temporary;
  const int descriptor = createTemporaryBeside(path, temporary);
  if (descriptor < 0) throwCannotWrite(path, errno);
  try {
    writeAll(descriptor, bytes, path);
    if (::fsync(descriptor) != 0) throwCannotWrite(path, errno);
  } catch (...) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(descriptor) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throwCannotWrite(path, error);
  }
}

}  // namespace glimmer
