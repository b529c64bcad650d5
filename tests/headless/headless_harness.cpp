/*
 * Builds a saver package from contents, runs it headless and turns the log file it leaves into
 * JSON events that tests can query. A test first changes contents, options or roleArguments, then
 * calls run, which writes the package and passes its bytes to runFile. Each run replaces the
 * stored events, and the query methods filter that one list. Package, input, log and frames all
 * lie in the harness's own scratch folder.
 */
#include "headless_harness.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "core/graphics/bitmap_draw.h"
#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"
#include "headless/run_headless.h"

namespace glimmer::test {

Bitmap32 solidPicture(int width, int height, Pixel32 color) {
  Bitmap32 picture(width, height);
  clearBitmap(picture, color);
  return picture;
}

// The paths are set in the body because dir_ is declared after options and exists only once all
// members are built.
HeadlessHarness::HeadlessHarness() {
  contents.trailer.Seconds = 5;
  contents.trailer.EffectSpeed = 10;
  contents.trailer.ExitESC = true;
  contents.trailer.Stretch = 1;
  contents.strings.SaverName = "Headless Test";
  contents.strings.EffectSet = std::string(1, '\x01');
  options.size = {160, 120};
  options.eventsFile = dir_ / "events.jsonl";
  options.framesFolder = dir_ / "frames";
}

// The reference points into contents.items, so adding another item may invalidate it; change the
// record before the next call.
TItemRecord& HeadlessHarness::addPicture(Pixel32 color, int width, int height) {
  TItemRecord item;
  item.Extension = ".png";
  contents.items.push_back({item, encodePng(solidPicture(width, height, color)), true});
  return contents.items.back().record;
}

void HeadlessHarness::writeInput(const std::vector<nlohmann::json>& lines) {
  options.inputFile = dir_ / "input.jsonl";
  std::ofstream out(*options.inputFile);
  for (const auto& line : lines) out << line.dump() << '\n';
}

// The bytes are read back so that whole and damaged packages take the same path through runFile.
int HeadlessHarness::run(double untilSeconds) {
  writeSaverPackage(contents, saverFile());
  return runFile(readFileBytes(saverFile()), untilSeconds);
}

int HeadlessHarness::runFile(const std::vector<unsigned char>& bytes, double untilSeconds) {
  writeFileBytes(saverFile(), bytes);
  options.untilSeconds = untilSeconds;
  // Starting from a fresh copy keeps a second run from collecting another --file argument.
  options.roleArguments = roleArguments;
  options.roleArguments.insert(options.roleArguments.end(), {"--file", saverFile().string()});
  const int status = runHeadless(options, "glimmer", signals);
  events_.clear();
  std::ifstream in(*options.eventsFile);
  // The log holds one JSON document per line; a malformed line makes parse throw and fails the
  // test.
  for (std::string line; std::getline(in, line);) events_.push_back(nlohmann::json::parse(line));
  return status;
}

std::vector<nlohmann::json> HeadlessHarness::eventsNamed(const std::string& name) const {
  std::vector<nlohmann::json> found;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
               [&](const auto& event) { return event["event"] == name; });
  return found;
}

std::vector<std::int32_t> HeadlessHarness::shownItems() const {
  std::vector<std::int32_t> items;
  for (const auto& event : eventsNamed("item_shown")) items.push_back(event["index"]);
  return items;
}

// Throws when no screen was recorded or the picture cannot be loaded, so a test cannot go on with
// an empty bitmap.
Bitmap32 HeadlessHarness::lastFrame() const {
  const auto frames = eventsNamed("screen_changed");
  if (frames.empty()) throw std::runtime_error("no frame was written");
  const auto file = framesFolder() / frames.back()["file"].get<std::string>();
  auto loaded = loadPictureFile(file);
  if (!loaded) throw std::runtime_error(loaded.error());
  return std::move(loaded.value().bitmap);
}

}  // namespace glimmer::test
