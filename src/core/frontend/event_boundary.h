#pragma once

#include <exception>
#include <functional>
#include <string>

namespace glimmer {

// Runs a step of the program from a toolkit's event: an input, a timer tick, a click, a queued
// call. An exception must not unwind through a toolkit's event loop or a system's window
// procedure, neither of which supports it: the failure is reported (reportEventFailure, with the
// front end's message box) and the program goes on. An empty step does nothing. Defined by each
// front end as runReportingFailures with its box.
void runAtEventBoundary(const std::function<void()>& step);

// A front end's modal error box showing `text`.
using FailureBox = void (*)(const std::string& text);

// Reports a failure caught at an event boundary by core's rule (reportForFailure): its text on
// standard error always, for a saver started from a terminal or a host's log, and the program's
// own words in `box` when there are any, never an exception's name.
void reportEventFailure(const std::exception_ptr& failure, FailureBox box);

// Runs `step`, reporting a failure through `box` instead of letting it unwind.
void runReportingFailures(const std::function<void()>& step, FailureBox box);

}  // namespace glimmer
