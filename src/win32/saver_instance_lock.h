#pragma once

#include <windows.h>

namespace glimmer {

// The one full-screen saver of the user's session. The system may start a saver again while
// one runs (a second /s), and any second one must end at once, as the system's own savers do;
// the lock is a named mutex of the session, common to every Glimmer saver, held as long as the
// object lives (the system frees it with the process, however that ends).
class SaverInstanceLock {
 public:
  SaverInstanceLock();
  ~SaverInstanceLock();
  SaverInstanceLock(const SaverInstanceLock&) = delete;
  SaverInstanceLock& operator=(const SaverInstanceLock&) = delete;

  // False when another full-screen saver of the session holds the lock.
  bool held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

}  // namespace glimmer
