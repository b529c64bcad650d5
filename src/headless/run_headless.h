#pragma once

#include <string>
#include <vector>

#include "headless/headless_options.h"

namespace glimmer {

class HeadlessTap;
class TerminationSignals;

// Runs a saver headless for the virtual time asked for; returns the process exit status. With
// `signals`, a termination signal closes the saver the normal way and ends the run early. `tap`
// sees the screens and plays as they happen, and may end the run before --until.
int runHeadless(const HeadlessOptions& options, const std::string& programPath,
                const TerminationSignals* signals = nullptr, HeadlessTap* tap = nullptr);

}  // namespace glimmer
