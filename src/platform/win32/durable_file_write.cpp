#include "core/system/durable_file_write.h"

#include "platform/win32/file_handle.h"

namespace glimmer {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The file lives in the user's own profile, whose folder already admits the user alone (and the
// system); the move with write-through reaches the disk before it returns, so no folder sync is
// needed as on POSIX systems.
std::optional<std::filesystem::path> replaceFileDurably(const std::filesystem::path& file,
                                                        std::string_view contents) {
  std::filesystem::path temporary = file;
  temporary += L".tmp";
  const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return temporary;
  const bool written = writeWholly(handle, bytesOf(contents));
  const bool flushed = ::FlushFileBuffers(handle) != 0;
  const bool closed = ::CloseHandle(handle) != 0;
  if (!written || !flushed || !closed || !replaceWith(temporary, file)) {
    ::DeleteFileW(temporary.c_str());
    return file;
  }
  return std::nullopt;
}

}  // namespace glimmer
