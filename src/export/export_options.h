#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/saver_window.h"

namespace glimmer {

// `glimmer --export OUT.mp4|.webm|.mkv --file SAVER [--size WxH] [--fps N] [--until SECONDS]
// [--seed N]`
struct ExportOptions {
  std::filesystem::path output;
  Size size{1280, 720};
  int fps = 30;
  // Without it, the show's own length: one pass through the items (see ShowLength).
  std::optional<double> untilSeconds;
  std::uint64_t seed = 1;
  // What is left for the role decision: --file, the Windows role letters.
  std::vector<std::string> roleArguments;
};

// Whether the command line asks for an export.
bool wantsExport(const std::vector<std::string>& arguments);

// Parses the arguments after the program name; throws std::invalid_argument with a message for
// the user. `helpText` receives the usage when --help was asked for.
std::optional<ExportOptions> parseExportOptions(const std::vector<std::string>& arguments,
                                                std::string& helpText);

}  // namespace glimmer
