#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimmer {

// How the started program's window first shows; a system without such a state ignores it.
enum class WindowShow { Hidden, Normal };

// A program to run and wait for: named outright (no search path, no command interpreter), with
// its arguments passed as they are, in the given working folder.
struct ProcessRun {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path workingFolder;
  WindowShow show = WindowShow::Normal;
};

// The program could not be started; what() is the system's own text for the reason.
class ProcessStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Starts the program with the caller's environment and no handles beyond the standard streams,
// waits without a time limit until it ends and gives its exit status. Throws ProcessStartError.
// Defined per system.
int runProcessAndWait(const ProcessRun& run);

}  // namespace glimmer
