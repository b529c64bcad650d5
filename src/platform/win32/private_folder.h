#pragma once

#include <string>

#include "platform/win32/user_identity.h"

namespace glimmer {

// Creates the folder with an access list that admits `user` alone. False when it cannot be made,
// an existing one included (the system's last error then tells why).
bool createPrivateFolder(const std::wstring& path, const UserIdentity& user);

}  // namespace glimmer
