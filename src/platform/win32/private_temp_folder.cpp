#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <stdexcept>
#include <string>

#include "core/package/run_folder.h"
#include "core/package/temp_folder.h"
#include "core/system/user_temp_folder.h"
#include "platform/win32/private_folder.h"
#include "platform/win32/user_identity.h"
#include "platform/win32/wide_text.h"

namespace glimmer {
namespace {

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

}  // namespace

// "Glimmer" below the user's temporary folder, admitting the user alone. When that name is taken
// by something this user does not own, or by a link, a fresh folder is made for this process and
// removed when it ends (or, after a kill, by the next process that needs one).
std::string GetUserTempFolder() {
  const UserIdentity user;
  const std::wstring base = userTempPath();
  const std::wstring usual = base + L"Glimmer";
  if (ensurePrivateFolder(usual, user)) return utf8FromWide(withSeparator(usual));
  return heldRunFolder(std::filesystem::path(base), "Glimmer-");
}

}  // namespace glimmer
