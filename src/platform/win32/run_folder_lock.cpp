#include "core/system/run_folder_lock.h"

#include <windows.h>

#include <random>
#include <stdexcept>
#include <string>

#include "core/text/utf8_path.h"
#include "platform/win32/private_folder.h"
#include "platform/win32/user_identity.h"

namespace glimmer {
namespace {

constexpr int CreationAttempts = 16;
constexpr wchar_t LockFileName[] = L"run.lock";

// A byte-range lock on a file inside the folder: the system lets it go when the process ends,
// however it ends. The file may be deleted by whoever sweeps the folder once the lock is free.
class LockedFile final : public RunFolderLock {
 public:
  LockedFile(HANDLE file, std::filesystem::path folder) : file_(file), folder_(std::move(folder)) {}
  ~LockedFile() override { ::CloseHandle(file_); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  bool folderStillThere() const override {
    const DWORD attributes = ::GetFileAttributesW(folder_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

 private:
  HANDLE file_;
  std::filesystem::path folder_;
};

bool isRealFolder(const std::filesystem::path& folder) {
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

std::wstring randomSuffix() {
  static constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(letters)) - 2);
  std::wstring suffix;
  for (int i = 0; i < 8; ++i) suffix.push_back(letters[pick(source)]);
  return suffix;
}

}  // namespace

std::unique_ptr<RunFolderLock> lockRunFolder(const std::filesystem::path& folder) {
  if (!isRealFolder(folder)) return nullptr;
  const std::filesystem::path lockFile = folder / LockFileName;
  const HANDLE file = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  auto lock = std::make_unique<LockedFile>(file, folder);
  OVERLAPPED whole{};
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
    return nullptr;
  return lock;
}

std::filesystem::path makeUniquePrivateFolder(const std::filesystem::path& parent,
                                              std::string_view prefix) {
  const UserIdentity user;
  const std::wstring start = (parent / pathFromUtf8(prefix)).wstring();
  for (int attempt = 0; attempt < CreationAttempts; ++attempt) {
    const std::filesystem::path folder(start + randomSuffix());
    if (createPrivateFolder(folder.wstring(), user)) return folder;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot create a private temporary folder in " + utf8FromPath(parent));
}

}  // namespace glimmer
