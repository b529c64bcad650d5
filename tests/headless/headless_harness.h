#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/package/package_writer.h"
#include "headless/headless_options.h"
#include "support/test_support.h"

namespace glimmer {
class TerminationSignals;
}

namespace glimmer::test {

// Opaque colours of the test pictures, as 0xAARRGGBB pixels.
inline constexpr Pixel32 Red = 0xFFFF0000;
inline constexpr Pixel32 Green = 0xFF00FF00;
inline constexpr Pixel32 Blue = 0xFF0000FF;
inline constexpr Pixel32 White = 0xFFFFFFFF;

// A package of single-colour PNG items with quick transitions, run headless.
class HeadlessHarness {
 public:
  HeadlessHarness();

  PackageContents contents;
  HeadlessOptions options;
  std::vector<std::string> roleArguments;
  std::string saverName = "test.scr";  // ".exe" makes a presentation
  // Caught termination signals end the run, as in the program.
  const TerminationSignals* signals = nullptr;

  // Adds a still item of one colour; returns its record for further changes.
  TItemRecord& addPicture(Pixel32 color, int width = 40, int height = 30);
  // Writes the package, runs it and reads the event log back. Returns the exit status.
  int run(double untilSeconds);
  void writeInput(const std::vector<nlohmann::json>& lines);
  // Runs with nothing but the package bytes given (for damaged files).
  int runFile(const std::vector<unsigned char>& bytes, double untilSeconds);

  const std::vector<nlohmann::json>& events() const { return events_; }
  std::vector<nlohmann::json> eventsNamed(const std::string& name) const;
  // The item indexes in the order they were shown.
  std::vector<std::int32_t> shownItems() const;
  std::filesystem::path framesFolder() const { return dir_ / "frames"; }
  std::filesystem::path saverFile() const { return dir_ / saverName; }
  Bitmap32 lastFrame() const;
  const ScratchDir& dir() const { return dir_; }

 private:
  ScratchDir dir_;
  std::vector<nlohmann::json> events_;
};

Bitmap32 solidPicture(int width, int height, Pixel32 color);

}  // namespace glimmer::test
