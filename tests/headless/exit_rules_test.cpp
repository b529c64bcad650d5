// Which inputs end the saver, and what ending does, through scripted input of headless runs.
#include <gtest/gtest.h>

#include "core/package/damaged_package.h"
#include "core/pictures/picture_writers.h"
#include "headless_harness.h"

namespace glimmer::test {
namespace {

using nlohmann::json;

json key(std::uint64_t t, const char* message, const char* name) {
  return {{"t", t}, {"message", message}, {"key", name}, {"x", 80}, {"y", 60}};
}

json mouse(std::uint64_t t, const char* message, int x, int y) {
  return {{"t", t}, {"message", message}, {"x", x}, {"y", y}};
}

// A two-item saver whose exit settings are all off; each case switches on what it needs.
void prepareExitHarness(HeadlessHarness& harness) {
  harness.contents.trailer.ExitESC = false;
  harness.contents.strings.ExitUrl = "https://example.org/bye";
  harness.addPicture(Red);
  harness.addPicture(Green);
}

std::optional<std::uint64_t> finishTime(const HeadlessHarness& harness) {
  const auto finished = harness.eventsNamed("saver_finished");
  if (finished.empty()) return std::nullopt;
  return finished.front()["t"].get<std::uint64_t>();
}

struct ExitCase {
  const char* name;
  TPackageTrailer settings;
  std::vector<json> input;
  std::optional<std::uint64_t> endsAt;
};

TPackageTrailer exits(bool mouseMove, bool mouseButton, bool keyboard, bool escape) {
  TPackageTrailer trailer;
  trailer.ExitMouseMove = mouseMove;
  trailer.ExitMouseButton = mouseButton;
  trailer.ExitKeyboard = keyboard;
  trailer.ExitESC = escape;
  return trailer;
}

class ExitRules : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitRules, EndTheSaverOnlyOnTheChosenInputs) {
  const ExitCase& c = GetParam();
  HeadlessHarness harness;
  prepareExitHarness(harness);
  harness.contents.trailer.ExitMouseMove = c.settings.ExitMouseMove;
  harness.contents.trailer.ExitMouseButton = c.settings.ExitMouseButton;
  harness.contents.trailer.ExitKeyboard = c.settings.ExitKeyboard;
  harness.contents.trailer.ExitESC = c.settings.ExitESC;
  harness.writeInput(c.input);
  ASSERT_EQ(harness.run(4), 0);
  EXPECT_EQ(finishTime(harness), c.endsAt);
  if (c.endsAt) {
    const auto links = harness.eventsNamed("link_opened");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["url"], "https://example.org/bye");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExitRules,
    testing::Values(ExitCase{"MoveOfFivePixelsIsJitter",
                             exits(true, false, false, false),
                             {mouse(1000, "MouseMove", 85, 55), mouse(2000, "MouseMove", 75, 65)},
                             std::nullopt},
                    ExitCase{"MoveOfSixPixelsEnds",
                             exits(true, false, false, false),
                             {mouse(1000, "MouseMove", 85, 60), mouse(2000, "MouseMove", 80, 54)},
                             2000},
                    ExitCase{"MoveWithoutTheSettingGoesOn",
                             exits(false, true, true, true),
                             {mouse(1000, "MouseMove", 150, 110)},
                             std::nullopt},
                    ExitCase{"OtherKeysDoNothingWithOnlyEscape",
                             exits(false, false, false, true),
                             {key(1000, "KeyDown", "A"), key(1100, "KeyUp", "A"),
                              key(1200, "KeyDown", "F1")},
                             std::nullopt},
                    ExitCase{"EscapeEndsWithOnlyEscape",
                             exits(false, false, false, true),
                             {key(1000, "KeyDown", "A"), key(1500, "KeyDown", "Esc")},
                             1500},
                    ExitCase{"AnyKeyEndsWithKeyboard",
                             exits(false, false, true, false),
                             {key(1200, "KeyUp", "Space")},
                             1200},
                    ExitCase{"ButtonEndsWithMouseButton",
                             exits(false, true, false, false),
                             {mouse(1300, "RightButtonDown", 80, 60)},
                             1300},
                    ExitCase{"ButtonDoesNothingWithoutIt",
                             exits(true, false, true, true),
                             {mouse(1300, "MiddleButtonDown", 80, 60)},
                             std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ExitKeys, F1OpensItsOwnLinkInsteadOfTheExitLink) {
  for (const bool withF1Url : {false, true}) {
    HeadlessHarness harness;
    prepareExitHarness(harness);
    harness.contents.trailer.ExitKeyboard = true;
    if (withF1Url) harness.contents.strings.F1Url = "https://example.org/help";
    harness.writeInput({key(1000, "KeyDown", "F1")});
    ASSERT_EQ(harness.run(3), 0);
    EXPECT_EQ(finishTime(harness), 1000u);
    const auto links = harness.eventsNamed("link_opened");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["url"], withF1Url ? "https://example.org/help" : "https://example.org/bye");
  }
}

TEST(ExitKeys, F2SetsTheWallpaperAndTheSaverGoesOnOnlyWithKeyboardExit) {
  for (const bool keyboardExit : {true, false}) {
    HeadlessHarness harness;
    prepareExitHarness(harness);
    harness.contents.trailer.ExitKeyboard = keyboardExit;
    harness.contents.trailer.AllowWallpaperKey = true;
    harness.writeInput({key(1000, "KeyDown", "F2"), key(1100, "KeyUp", "F2")});
    ASSERT_EQ(harness.run(3), 0);
    EXPECT_FALSE(finishTime(harness)) << "keyboard exit " << keyboardExit;
    const auto wallpaper = harness.eventsNamed("wallpaper_set");
    ASSERT_EQ(wallpaper.size(), keyboardExit ? 1u : 0u);
    if (!keyboardExit) continue;
    // The item's own picture at its own size, as a bitmap file.
    const auto file = wallpaper[0]["file"].get<std::string>();
    const auto bytes = readFileBytes(file);
    EXPECT_EQ(bytes, encodeBmp(solidPicture(40, 30, Red)));
  }
}

void putLE(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 4 x 2 two-colour bitmap file with 72 dpi in its header, its rows stored plain (8 bits a
// pixel) or run-length encoded: what a re-encoding would lose or change.
Bytes palettedBitmapFile(bool runLength) {
  const Bytes plainRows = {0, 0, 1, 1, 1, 1, 0, 0};
  const Bytes encodedRows = {2, 0, 2, 1, 0, 0, 2, 1, 2, 0, 0, 1};
  const Bytes& rows = runLength ? encodedRows : plainRows;
  const std::uint32_t pixelOffset = 14 + 40 + 2 * 4;
  Bytes file = {'B', 'M'};
  putLE(file, pixelOffset + static_cast<std::uint32_t>(rows.size()), 4);
  putLE(file, 0, 4);
  putLE(file, pixelOffset, 4);
  putLE(file, 40, 4);  // header size
  putLE(file, 4, 4);   // width
  putLE(file, 2, 4);   // height, bottom-up
  putLE(file, 1, 2);   // planes
  putLE(file, 8, 2);   // bits a pixel
  putLE(file, runLength ? 1 : 0, 4);
  putLE(file, static_cast<std::uint32_t>(rows.size()), 4);
  putLE(file, 2835, 4);  // pixels a metre, both ways
  putLE(file, 2835, 4);
  putLE(file, 2, 4);  // colours used
  putLE(file, 0, 4);
  for (const std::uint32_t colour : {0x000000FFu, 0x0000FF00u}) putLE(file, colour, 4);
  file.insert(file.end(), rows.begin(), rows.end());
  return file;
}

TEST(ExitKeys, F2CopiesEveryKindOfBitmapItemByteForByte) {
  const struct {
    const char* extension;
    bool runLength;
  } cases[] = {{".bmp", false}, {".BMP", true}, {".Rle", true}, {".dib", false}};
  for (const auto& c : cases) {
    HeadlessHarness harness;
    harness.contents.trailer.ExitKeyboard = true;
    harness.contents.trailer.AllowWallpaperKey = true;
    TItemRecord item;
    item.Extension = c.extension;
    const Bytes file = palettedBitmapFile(c.runLength);
    harness.contents.items.push_back({item, file, true});
    harness.writeInput({key(1000, "KeyDown", "F2")});
    ASSERT_EQ(harness.run(2), 0) << c.extension;
    ASSERT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0})) << c.extension;
    const auto wallpaper = harness.eventsNamed("wallpaper_set");
    ASSERT_EQ(wallpaper.size(), 1u) << c.extension;
    EXPECT_EQ(readFileBytes(wallpaper[0]["file"].get<std::string>()), file) << c.extension;
  }
}

TEST(ExitKeys, F2DoesNothingWhileAMovieIsShown) {
  HeadlessHarness harness;
  prepareExitHarness(harness);
  harness.contents.items.clear();
  harness.contents.trailer.ExitKeyboard = true;
  harness.contents.trailer.AllowWallpaperKey = true;
  TItemRecord movie;
  movie.Extension = ".swf";
  harness.contents.items.push_back({movie, Bytes{'F', 'W', 'S', 1}, true});
  harness.addPicture(Red);
  harness.writeInput({key(1000, "KeyDown", "F2")});
  ASSERT_EQ(harness.run(3), 0);
  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(harness.eventsNamed("wallpaper_set").empty());
  EXPECT_TRUE(harness.eventsNamed("saver_finished").empty());
}

TEST(ExitDuringTransition, EndsOnlyAfterTheTransitionStoppedWithoutItsLastFrame) {
  HeadlessHarness harness;
  prepareExitHarness(harness);
  harness.contents.trailer.ExitKeyboard = true;
  harness.contents.trailer.EffectSpeed = 1;  // a long transition: N = 160 / 1 / 4 * 4
  harness.writeInput({key(5100, "KeyDown", "A")});
  ASSERT_EQ(harness.run(12), 0);
  const auto started = harness.eventsNamed("transition_started");
  const auto ended = harness.eventsNamed("transition_ended");
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(ended.size(), 1u);
  ASSERT_TRUE(finishTime(harness));
  EXPECT_GE(*finishTime(harness), 5100u);
  EXPECT_EQ(*finishTime(harness), ended[0]["t"].get<std::uint64_t>());
  // The screen was left mid-transition: part of the old red item still shows.
  const Bitmap32 last = harness.lastFrame();
  EXPECT_NE(std::count(last.pixels().begin(), last.pixels().end(), Red), 0);
  EXPECT_NE(std::count(last.pixels().begin(), last.pixels().end(), Green), 0);
}

TEST(DamagedPackage, IsReportedWithTheOneMessageAndTheRunEnds) {
  HeadlessHarness harness;
  ASSERT_EQ(harness.runFile({'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e', 'r'}, 5), 1);
  const auto boxes = harness.eventsNamed("message_box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["caption"], "Screen Saver");
  const std::string text = boxes[0]["text"];
  EXPECT_EQ(text.rfind(std::string(DamagedPackageMessage) + "\r\n\r\nFile: ", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nReason: "), std::string::npos) << text;
  EXPECT_TRUE(harness.eventsNamed("item_shown").empty());
}

}  // namespace
}  // namespace glimmer::test
