#pragma once

#include <exception>
#include <optional>
#include <string>

namespace glimmer {

// What becomes of a failure caught where a window message or a timer tick started the step
// that failed. The user sees only the program's own words: a runtime error's text (written for
// the user: a file and its reason, a device's message), or "Not enough memory." when memory ran
// out. A fault of the program itself (a logic error, an empty handler, a failed cast, an
// unknown exception) shows nothing, since its name would mean nothing to the user; standard
// error gets every failure.
struct FailureReport {
  std::optional<std::string> shown;
  std::string logged;
};

FailureReport reportForFailure(const std::exception_ptr& failure);

}  // namespace glimmer
