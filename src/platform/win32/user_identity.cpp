#include "platform/win32/user_identity.h"

#include <sddl.h>

#include <memory>
#include <stdexcept>

namespace glimmer {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

std::vector<std::uint8_t> tokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
  DWORD needed = 0;
  ::GetTokenInformation(token, kind, nullptr, 0, &needed);
  std::vector<std::uint8_t> buffer(needed);
  if (needed == 0 || !::GetTokenInformation(token, kind, buffer.data(), needed, &needed))
    throw std::runtime_error("cannot read the user's identity");
  return buffer;
}

std::vector<std::uint8_t> copyOfSid(PSID sid) {
  if (sid == nullptr || !::IsValidSid(sid)) throw std::runtime_error("the user has no identity");
  const auto* bytes = static_cast<const std::uint8_t*>(sid);
  return {bytes, bytes + ::GetLengthSid(sid)};
}

PSID asSid(const std::vector<std::uint8_t>& bytes) {
  return const_cast<std::uint8_t*>(bytes.data());
}

}  // namespace

UserIdentity::UserIdentity() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw))
    throw std::runtime_error("cannot read the user's identity");
  const std::unique_ptr<void, HandleCloser> token(raw);
  const auto user = tokenInformation(raw, TokenUser);
  user_ = copyOfSid(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
  const auto owner = tokenInformation(raw, TokenOwner);
  owner_ = copyOfSid(reinterpret_cast<const TOKEN_OWNER*>(owner.data())->Owner);
}

bool UserIdentity::owns(PSID sid) const {
  if (sid == nullptr || !::IsValidSid(sid)) return false;
  return ::EqualSid(sid, asSid(user_)) || ::EqualSid(sid, asSid(owner_));
}

std::wstring UserIdentity::privateFolderDescriptor() const {
  wchar_t* text = nullptr;
  if (!::ConvertSidToStringSidW(asSid(user_), &text))
    throw std::runtime_error("cannot describe the user's identity");
  const std::wstring sid(text);
  ::LocalFree(text);
  // D:P = protected (nothing inherited from the parent); OICI = files and folders inside inherit
  // it; FA = full access.
  return L"D:P(A;OICI;FA;;;" + sid + L")";
}

}  // namespace glimmer
