#pragma once

#include <functional>

namespace glimmer {

// Runs a step of the program from a window message: an input, a timer tick, a click, a queued
// call. An exception must not unwind through the system's window procedure, which does not
// support it; as the platform's default error report does, it is shown to the user and the
// program goes on.
void runAtEventBoundary(const std::function<void()>& step);

}  // namespace glimmer
