#include "win32/saver_instance_lock.h"

namespace glimmer {
namespace {

// "Local\": the user's own session, where the system runs its saver.
constexpr wchar_t MutexName[] = L"Local\\Glimmer.FullScreenSaver";

}  // namespace

SaverInstanceLock::SaverInstanceLock() {
  mutex_ = ::CreateMutexW(nullptr, FALSE, MutexName);
  // A name taken by an object of another kind, or no rights to it: a saver of the session runs.
  held_ = mutex_ != nullptr && ::GetLastError() != ERROR_ALREADY_EXISTS;
}

SaverInstanceLock::~SaverInstanceLock() {
  if (mutex_ != nullptr) ::CloseHandle(mutex_);
}

}  // namespace glimmer
