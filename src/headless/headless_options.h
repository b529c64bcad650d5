#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/run_mode.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// `glimmer --headless --size WxH --until SECONDS [--frames DIR] [--events FILE] [--seed N]
// [--settled-frames] [--file SAVER] [--input FILE] [--contact-sheet FILE] [ROLE ARGUMENTS]`
struct HeadlessOptions {
  Size size{800, 600};
  double untilSeconds = 0;
  std::optional<std::filesystem::path> framesFolder;
  // Transition frames are counted and logged but not written.
  bool settledFramesOnly = false;
  std::optional<std::filesystem::path> eventsFile;
  std::optional<std::filesystem::path> inputFile;
  std::optional<std::filesystem::path> contactSheet;
  std::uint64_t seed = 1;
  // What is left for the role decision: --file, the Windows role letters.
  std::vector<std::string> roleArguments;
};

// Parses the arguments after the program name (including --headless). Throws
// std::invalid_argument with a message for the user on a malformed command line; `helpText`
// receives the usage when --help was asked for.
std::optional<HeadlessOptions> parseHeadlessOptions(const std::vector<std::string>& arguments,
                                                    std::string& helpText);

// Whether the command line asks for a headless run.
bool wantsHeadless(const std::vector<std::string>& arguments);

// The role arguments of a headless run: the full-screen saver unless a role letter was given;
// throws InvalidCommandLine for a role that shows no slideshow.
RunMode headlessRunMode(const HeadlessOptions& options, const std::string& programPath);

}  // namespace glimmer
