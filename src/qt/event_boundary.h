#pragma once

#include <functional>

namespace glimmer {

// Runs a step of the program from a Qt event: an input, a timer tick, a click, a queued call. An
// exception must not unwind through Qt's event loop, which does not support it: the failure is
// reported by core's rule (reportForFailure: the program's own text in a message box, never an
// exception's name; standard error always) and the program goes on. An empty step does nothing.
void runAtEventBoundary(const std::function<void()>& step);

}  // namespace glimmer
