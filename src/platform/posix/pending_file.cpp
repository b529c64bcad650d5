#include "core/system/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace glimmer {
namespace {

[[noreturn]] void throwCannotWrite(const std::filesystem::path& target) {
  throw std::system_error(errno, std::generic_category(), "cannot write " + target.string());
}

int descriptorOf(std::intptr_t handle) {
  return static_cast<int>(handle);
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target) : target_(target) {
  std::string pattern = target.string() + ".part-XXXXXX";
  const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) throwCannotWrite(target_);
  handle_ = descriptor;
  temporary_ = pattern;
}

PendingFile::~PendingFile() {
  if (handle_ >= 0) ::close(descriptorOf(handle_));
  if (!committed_) ::unlink(temporary_.c_str());
}

void PendingFile::write(std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t count = bytes.size();
  while (count > 0) {
    const ssize_t written = ::write(descriptorOf(handle_), data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throwCannotWrite(target_);
    if (written == 0)
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                              "cannot write " + target_.string());
    data += written;
    count -= static_cast<std::size_t>(written);
  }
}

void PendingFile::commit() {
  const int descriptor = descriptorOf(handle_);
  handle_ = -1;
  if (::close(descriptor) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throwCannotWrite(target_);
  }
  committed_ = true;
}

void removeFileQuietly(const std::filesystem::path& path) noexcept {
  ::unlink(path.c_str());
}

}  // namespace glimmer
