#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace glimmer {

// Runs a step of the program from a window message: an input, a timer tick, a click, a queued
// call. An exception must not unwind through the system's window procedure, which does not
// support it: the failure is reported by core's rule (reportForFailure: the program's own text
// in a message box, never an exception's name; standard error always) and the program goes on.
// An empty step does nothing.
void runAtEventBoundary(const std::function<void()>& step);

// A window procedure's answer from `answer`; nothing (the system's default handling) when it
// failed, which is reported as above.
std::optional<LRESULT> answerAtEventBoundary(const std::function<std::optional<LRESULT>()>& answer);

}  // namespace glimmer
