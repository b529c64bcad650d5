#include "platform/win32/private_folder.h"

#include <sddl.h>
#include <windows.h>

namespace glimmer {

bool createPrivateFolder(const std::wstring& path, const UserIdentity& user) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
          user.privateFolderDescriptor().c_str(), SDDL_REVISION_1, &descriptor, nullptr))
    return false;
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  const bool created = ::CreateDirectoryW(path.c_str(), &attributes) != 0;
  const DWORD error = ::GetLastError();
  ::LocalFree(descriptor);
  ::SetLastError(error);
  return created;
}

}  // namespace glimmer
