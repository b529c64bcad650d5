#include "win32/run_win32_saver.h"

#include <windows.h>

#include "win32/win32_front_end.h"

namespace glimmer {

int runWin32Saver(const RunMode& mode, const std::filesystem::path& saverFile,
                  const TerminationSignals* stopSignals) {
  // One picture pixel is one screen pixel: the system must not scale the saver's windows.
  ::SetProcessDPIAware();
  Win32FrontEnd frontEnd(mode, saverFile);
  if (stopSignals != nullptr) frontEnd.closeOnTermination(*stopSignals);
  if (!frontEnd.start()) return frontEnd.failedStartStatus();
  frontEnd.runUntilClosed();
  return 0;
}

}  // namespace glimmer
