#include "core/system/atomic_file_write.h"

#include <system_error>

#include "platform/win32/file_handle.h"

namespace glimmer {
namespace {

[[noreturn]] void throwCannotWrite(const std::filesystem::path& path, DWORD error) {
  throw std::system_error(static_cast<int>(error), std::system_category(),
                          "cannot write " + path.string());
}

HANDLE createTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryNameBeside(path);
    const HANDLE file = createNewFile(temporary);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary;
  const HANDLE file = createTemporaryBeside(path, temporary);
  if (file == INVALID_HANDLE_VALUE) throwCannotWrite(path, ::GetLastError());
  if (!writeWholly(file, bytes) || !::FlushFileBuffers(file)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::DeleteFileW(temporary.c_str());
    throwCannotWrite(path, error);
  }
  if (!::CloseHandle(file) || !replaceWith(temporary, path)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(temporary.c_str());
    throwCannotWrite(path, error);
  }
}

}  // namespace glimmer
