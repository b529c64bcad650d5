#include "core/system/pending_file.h"

#include <system_error>

#include "platform/win32/file_handle.h"

namespace glimmer {
namespace {

[[noreturn]] void throwCannotWrite(const std::filesystem::path& target, DWORD error) {
  throw std::system_error(static_cast<int>(error), std::system_category(),
                          "cannot write " + target.string());
}

HANDLE handleOf(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

constexpr std::intptr_t NoHandle = -1;

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target) : target_(target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporaryNameBeside(target);
    const HANDLE file = createNewFile(temporary_);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      return;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  throwCannotWrite(target_, ::GetLastError());
}

PendingFile::~PendingFile() {
  if (handle_ != NoHandle) ::CloseHandle(handleOf(handle_));
  if (!committed_) ::DeleteFileW(temporary_.c_str());
}

void PendingFile::write(std::span<const std::uint8_t> bytes) {
  if (!writeWholly(handleOf(handle_), bytes)) throwCannotWrite(target_, ::GetLastError());
}

void PendingFile::commit() {
  const HANDLE file = handleOf(handle_);
  handle_ = NoHandle;
  if (!::CloseHandle(file) || !replaceWith(temporary_, target_))
    throwCannotWrite(target_, ::GetLastError());
  committed_ = true;
}

void removeFileQuietly(const std::filesystem::path& path) noexcept {
  ::DeleteFileW(path.c_str());
}

}  // namespace glimmer
