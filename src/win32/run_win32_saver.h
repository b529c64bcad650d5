#pragma once

#include <filesystem>

#include "core/app/run_mode.h"

namespace glimmer {

class TerminationSignals;

// Runs the saver with native Win32 windows in the given role; returns the process exit status:
// 0, or 1 when the run ended at start after telling the user about an error (a damaged
// package). With `stopSignals`, a termination request closes the saver the normal way.
int runWin32Saver(const RunMode& mode, const std::filesystem::path& saverFile,
                  const TerminationSignals* stopSignals = nullptr);

}  // namespace glimmer
