#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/message_boxes.h"
#include "core/system/process_run.h"

namespace glimmer {

// A program to run and wait for, with the show state of its window.
struct RunRequest {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  WindowShow show = WindowShow::Normal;
};

// The command line (program and arguments, separated by single spaces) and the working folder
// each fit in this many characters; a longer one is refused, never cut.
inline constexpr std::size_t RunTextLimit = 255;

// Characters of the command line a request makes.
std::size_t commandLineLength(const RunRequest& request);

// Runs the program in the current folder and waits, without a time limit, until it ends: its
// exit status. When it does not start (also when the command line or the working folder is too
// long) the system's text for the reason is shown with `title` as caption, and the result is -1.
int RunAndWait(const RunRequest& request, MessageBoxes& messages, std::string_view title);

}  // namespace glimmer
