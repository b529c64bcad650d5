#include "export/export_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/app/run_mode.h"
#include "headless/command_line_parse.h"

namespace glimmer {

bool wantsExport(const std::vector<std::string>& arguments) {
  return std::ranges::find(arguments, "--export") != arguments.end();
}

std::optional<ExportOptions> parseExportOptions(const std::vector<std::string>& arguments,
                                                std::string& helpText) {
  CLI::App app{
      "Renders the saver named with --file SAVER on the virtual clock into a video file "
      "with its music.",
      "glimmer --export"};
  app.allow_extras(true);
  app.allow_windows_style_options(false);
  ExportOptions options;
  std::string output, size = "1280x720";
  double until = -1;
  app.add_option("--export", output, "Video file to write: .mp4, .webm or .mkv")->required();
  app.add_option("--size", size, "Frame size WIDTHxHEIGHT (default 1280x720)");
  app.add_option("--fps", options.fps, "Frames per second (default 30)");
  app.add_option("--until", until, "Virtual seconds to export (default: one pass of the show)");
  app.add_option("--seed", options.seed, "Seed of the random generator (default 1)");
  // Asked for beside --export, help must not be taken for the file's name.
  if (std::ranges::find(arguments, "--help") != arguments.end() ||
      std::ranges::find(arguments, "-h") != arguments.end()) {
    helpText = app.help();
    return std::nullopt;
  }
  if (!parseCommandLine(app, arguments, helpText)) return std::nullopt;
  if (until >= 0 || app.count("--until") > 0) {
    if (!std::isfinite(until) || until <= 0 || until > 24 * 3600)
      throw std::invalid_argument("--until must be more than 0 and at most one day of seconds");
    options.untilSeconds = until;
  }
  if (options.fps < 1 || options.fps > 120)
    throw std::invalid_argument("--fps must be between 1 and 120");
  const auto parsed = parseWindowedSize(size);
  // Encoders work on pairs of pixels for colour: an odd edge has no exact frame.
  if (!parsed || parsed->width % 2 != 0 || parsed->height % 2 != 0 || parsed->width < 16 ||
      parsed->height < 16)
    throw std::invalid_argument("--size wants even WIDTHxHEIGHT from 16x16 to " +
                                std::to_string(MaxWindowedEdge) + ", for example 1920x1080");
  options.size = {parsed->width, parsed->height};
  options.output = output;
  options.roleArguments = app.remaining();
  return options;
}

}  // namespace glimmer
