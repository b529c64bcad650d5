#include "core/system/durable_file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace glimmer {
namespace {

void syncFolderOf(const std::filesystem::path& file) {
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace

std::optional<std::filesystem::path> replaceFileDurably(const std::filesystem::path& file,
                                                        std::string_view contents) {
  const std::string temporary = file.string() + ".tmp";
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return temporary;
  const bool written = ::write(descriptor, contents.data(), contents.size()) ==
                       static_cast<ssize_t>(contents.size());
  const bool synced = ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !synced || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return file;
  }
  syncFolderOf(file);
  return std::nullopt;
}

}  // namespace glimmer
