#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "core/package/temp_folder.h"
#include "platform/win32/user_identity.h"
#include "platform/win32/wide_text.h"

namespace glimmer {
namespace {

constexpr int CreationAttempts = 8;

std::wstring withSeparator(std::wstring path) {
  if (path.empty() || (path.back() != L'\\' && path.back() != L'/')) path.push_back(L'\\');
  return path;
}

std::wstring userTempPath() {
  std::wstring buffer(MAX_PATH + 1, L'\0');
  const DWORD length = ::GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length == 0 || length >= buffer.size())
    throw std::runtime_error("the system names no temporary folder");
  buffer.resize(length);
  return withSeparator(buffer);
}

// Creates the folder with an access list that admits this user alone.
bool createPrivateFolder(const std::wstring& path, const UserIdentity& user) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
          user.privateFolderDescriptor().c_str(), SDDL_REVISION_1, &descriptor, nullptr))
    return false;
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  const bool created = ::CreateDirectoryW(path.c_str(), &attributes) != 0;
  ::LocalFree(descriptor);
  return created;
}

// A folder to trust is a real folder (no junction or link to elsewhere) that this user owns.
bool isOwnFolder(const std::wstring& path, const UserIdentity& user) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return false;
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  const bool owned = user.owns(owner);
  ::LocalFree(descriptor);
  return owned;
}

bool ensurePrivateFolder(const std::wstring& path, const UserIdentity& user) {
  if (!createPrivateFolder(path, user) && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  return isOwnFolder(path, user);
}

// The fallback folder of this process, removed with its files when the process ends.
class HeldFolder {
 public:
  explicit HeldFolder(std::wstring path) : path_(std::move(path)) {}
  ~HeldFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path_), ignored);
  }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

std::unique_ptr<HeldFolder> makeHeldFolder(const std::wstring& base, const UserIdentity& user) {
  for (int attempt = 0; attempt < CreationAttempts; ++attempt) {
    const std::wstring path = base + L"glimmer-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(attempt);
    if (createPrivateFolder(path, user)) return std::make_unique<HeldFolder>(withSeparator(path));
  }
  throw std::runtime_error("cannot create a private temporary folder in " + utf8FromWide(base));
}

std::wstring fallbackFolder(const std::wstring& base, const UserIdentity& user) {
  static std::mutex guard;
  static std::map<std::wstring, std::unique_ptr<HeldFolder>> byBase;
  const std::lock_guard lock(guard);
  auto& held = byBase[base];
  if (!held || ::GetFileAttributesW(held->path().c_str()) == INVALID_FILE_ATTRIBUTES)
    held = makeHeldFolder(base, user);
  return held->path();
}

}  // namespace

// "Glimmer" below the user's temporary folder, admitting the user alone. When that name is taken
// by something this user does not own, or by a link, a fresh folder is made for this process and
// removed when it ends.
std::string GetTempFolder() {
  const UserIdentity user;
  const std::wstring base = userTempPath();
  const std::wstring usual = base + L"Glimmer";
  if (ensurePrivateFolder(usual, user)) return utf8FromWide(withSeparator(usual));
  return utf8FromWide(fallbackFolder(base, user));
}

}  // namespace glimmer
