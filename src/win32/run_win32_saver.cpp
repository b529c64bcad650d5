#include "win32/run_win32_saver.h"

#include <windows.h>

#include "core/frontend/run_to_the_end.h"
#include "win32/win32_front_end.h"

namespace glimmer {

int runWin32Saver(const RunMode& mode, const std::filesystem::path& saverFile,
                  const TerminationSignals* stopSignals) {
  // One picture pixel is one screen pixel: the system must not scale the saver's windows.
  ::SetProcessDPIAware();
  Win32FrontEnd frontEnd(mode, saverFile);
  return runToTheEnd(frontEnd, stopSignals);
}

}  // namespace glimmer
