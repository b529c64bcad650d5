#include "headless/headless_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/app/run_mode.h"
#include "headless/command_line_parse.h"

namespace glimmer {
namespace {

Size parseSize(const std::string& text) {
  const auto size = parseWindowedSize(text);
  if (!size)
    throw std::invalid_argument("--size wants WIDTHxHEIGHT with edges 1 to " +
                                std::to_string(MaxWindowedEdge) + ", for example 1280x720");
  return {size->width, size->height};
}

}  // namespace

bool wantsHeadless(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin(), arguments.end(), "--headless") != arguments.end();
}

std::optional<HeadlessOptions> parseHeadlessOptions(const std::vector<std::string>& arguments,
                                                    std::string& helpText) {
  CLI::App app{"Runs a saver without a display, on a virtual clock.", "glimmer --headless"};
  app.allow_extras(true);
  app.allow_windows_style_options(false);
  HeadlessOptions options;
  bool headless = false;
  std::string size = "800x600";
  std::string frames, events, input, sheet;
  app.add_flag("--headless", headless, "Run without a display");
  app.add_option("--size", size, "Screen size WIDTHxHEIGHT (default 800x600)");
  app.add_option("--until", options.untilSeconds, "Virtual seconds to run")->required();
  app.add_option("--frames", frames, "Folder for a PNG of every screen change");
  app.add_flag("--settled-frames", options.settledFramesOnly,
               "With --frames, write only settled screens (no transition frames)");
  app.add_option("--events", events, "File for the JSON-lines event log");
  app.add_option("--input", input, "JSON-lines file of input events to play");
  app.add_option("--contact-sheet", sheet, "PNG with thumbnails of the run");
  app.add_option("--seed", options.seed, "Seed of the random generator (default 1)");

  if (!parseCommandLine(app, arguments, helpText)) return std::nullopt;
  if (!std::isfinite(options.untilSeconds) || options.untilSeconds < 0 ||
      options.untilSeconds > 7 * 24 * 3600)
    throw std::invalid_argument("--until must be between 0 and one week of virtual seconds");
  options.size = parseSize(size);
  if (!frames.empty()) options.framesFolder = frames;
  if (!events.empty()) options.eventsFile = events;
  if (!input.empty()) options.inputFile = input;
  if (!sheet.empty()) options.contactSheet = sheet;
  options.roleArguments = app.remaining();
  return options;
}

RunMode headlessRunMode(const HeadlessOptions& options, const std::string& programPath) {
  RunMode mode = DecideRunMode(programPath, options.roleArguments);
  if (mode.role == RunRole::Configuration && mode.hostLetter == '\0') {
    std::vector<std::string> arguments = options.roleArguments;
    arguments.insert(arguments.begin(), "/s");
    mode = DecideRunMode(programPath, arguments);
  }
  if (mode.role != RunRole::FullScreen && mode.role != RunRole::Presentation &&
      mode.role != RunRole::Preview)
    throw InvalidCommandLine("a headless run plays the saver: use /s, /p or a presentation");
  return mode;
}

}  // namespace glimmer
