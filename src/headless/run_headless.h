#pragma once

#include <string>
#include <vector>

#include "headless/headless_options.h"

namespace glimmer {

// Runs a saver headless for the virtual time asked for; returns the process exit status.
int runHeadless(const HeadlessOptions& options, const std::string& programPath);

}  // namespace glimmer
