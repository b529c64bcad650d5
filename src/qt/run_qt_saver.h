#pragma once

#include <filesystem>

#include "core/app/run_mode.h"

namespace glimmer {

class TerminationSignals;

// Runs the saver with the Qt toolkit in the given role; returns the process exit status: 0, or 1
// when the run ended at start after telling the user about an error (a damaged package). With
// `stopSignals`, a termination signal closes the saver the normal way.
int runQtSaver(int argc, char** argv, const RunMode& mode, const std::filesystem::path& saverFile,
               const TerminationSignals* stopSignals = nullptr);

}  // namespace glimmer
