#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace glimmer {

// The security identifiers of the running user: the user itself and the default owner of what
// the user creates (an administrator's files belong to the Administrators group).
class UserIdentity {
 public:
  UserIdentity();  // throws std::runtime_error when the process token cannot be read

  // True when `sid` is the user or the user's default owner.
  bool owns(PSID sid) const;

  // A protected access list that admits this user alone, inherited by everything inside: the
  // security descriptor, in the system's text form, of a folder only this user can use.
  std::wstring privateFolderDescriptor() const;

 private:
  std::vector<std::uint8_t> user_;
  std::vector<std::uint8_t> owner_;
};

}  // namespace glimmer
