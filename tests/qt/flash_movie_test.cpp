// Flash movies in the Qt front end, through the web engine and the Flash emulator. Each start of
// the engine costs seconds, so one page shows every movie here, as in a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/swf_frame_size.h"
#include "flash_stage.h"
#include "qt_test_support.h"
#include "tools/swf/swf_encoding.h"
#include "tools/swf/swf_writer.h"

namespace glimmer::test {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t Backdrop = 0x3366CC;
constexpr std::uint32_t Square = 0xFFCC00;

TEST(FlashMovies, AMovieShowsItsColoursWhereItDrawsThemAndABrokenOneFailsToStart) {
  MovieWindow stage;
  if (!stage.available())
    GTEST_SKIP() << "built without the web engine, or the Flash emulator's files are missing "
                    "(scripts/fetch-ruffle.sh)";
  stage.players->warmUp(stage.panel);
  ScratchDir dir;
  const auto movie = dir / "still.swf";
  WriteSwfFile({.width = 160,
                .height = 120,
                .backgroundRgb = Backdrop,
                .rectangles = {{40, 30, 40, 30, Square}},
                .frameRate = 24,
                .frameCount = 48},
               movie);

  auto player = stage.start(movie, 160, 120);
  QImage shown;
  const bool drawn = waitUntil(
      [&] {
        shown = stage.screen();
        return near(shown.pixelColor(60, 45), Square) && near(shown.pixelColor(10, 10), Backdrop);
      },
      60s);
  EXPECT_TRUE(drawn) << "square " << shown.pixelColor(60, 45).name().toStdString() << ", backdrop "
                     << shown.pixelColor(10, 10).name().toStdString();
  EXPECT_TRUE(near(shown.pixelColor(150, 110), Backdrop));
  EXPECT_TRUE(near(shown.pixelColor(200, 200), 0x000000)) << "nothing outside the panel";
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(stage.failures, 0);

  ASSERT_TRUE(waitUntil([&] { return player->movieInfo().has_value(); }, 10s));
  const FlashMovieInfo info = *player->movieInfo();
  const auto header = ReadSwfFrameSize(movie);
  ASSERT_TRUE(header);
  EXPECT_EQ(info.frameWidth, static_cast<int>(header->width));
  EXPECT_EQ(info.frameHeight, static_cast<int>(header->height));
  EXPECT_EQ(info.frameRate, 24);
  EXPECT_EQ(info.frameCount, 48);

  player->stop();
  player.reset();
  // The same page takes the next movies: ones the emulator cannot read, then the first again.
  const auto good =
      WriteSwf({.width = 160, .height = 120, .backgroundRgb = Backdrop, .rectangles = {}});
  std::vector<unsigned char> compressedNoise(good.begin(), good.end());
  compressedNoise[0] = 'C';
  std::fill(compressedNoise.begin() + 8, compressedNoise.end(), 0xAB);
  const std::string text = "This is a note, not a movie, whatever its name says.";
  struct Broken {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  for (const Broken& b : {Broken{"compressed noise", compressedNoise},
                          Broken{"not a movie", {text.begin(), text.end()}}}) {
    const auto file = dir / (std::string(b.name) + ".swf");
    writeFileBytes(file, b.bytes);
    stage.failures = 0;
    auto failing = stage.start(file, 160, 120);
    EXPECT_TRUE(waitUntil([&] { return stage.failures > 0; }, 30s)) << b.name;
    EXPECT_EQ(stage.failures, 1) << b.name;
    EXPECT_FALSE(failing->isPlaying()) << b.name;
    EXPECT_FALSE(near(stage.screen().pixelColor(60, 45), Square))
        << b.name << ": the failed movie leaves nothing of the earlier one on screen";
  }
  stage.failures = 0;
  player = stage.start(movie, 160, 120);
  EXPECT_TRUE(waitUntil([&] { return near(stage.screen().pixelColor(60, 45), Square); }, 60s))
      << "a failed movie does not spoil the page for the next";
  EXPECT_EQ(stage.failures, 0);
}

}  // namespace
}  // namespace glimmer::test

namespace glimmer::test {
namespace {

// Movies as they are published: compressed with zlib or LZMA. Each plays, with its picture where
// it draws it, and the frame size read from its header is the one the emulator finds.
TEST(FlashMovies, CompressedMoviesPlayAndTheirHeaderSizeIsTheEmulators) {
  MovieWindow stage;
  if (!stage.available())
    GTEST_SKIP() << "built without the web engine, or the Flash emulator's files are missing "
                    "(scripts/fetch-ruffle.sh)";
  stage.players->warmUp(stage.panel);
  ScratchDir dir;
  struct Written {
    const char* name;
    SwfEncoding encoding;
    std::uint32_t square;
  };
  for (const Written& w : {Written{"zlib.swf", SwfEncoding::Zlib, 0xFFCC00},
                           Written{"lzma.swf", SwfEncoding::Lzma, 0x20E040}}) {
    const auto movie = dir / w.name;
    WriteSwfFile({.width = 160,
                  .height = 120,
                  .backgroundRgb = Backdrop,
                  .rectangles = {{40, 30, 40, 30, w.square}},
                  .frameRate = 24,
                  .frameCount = 48,
                  .encoding = w.encoding},
                 movie);
    ASSERT_EQ(ReadSwfFrameSize(movie), (SwfFrameSize{160, 120})) << w.name;
    stage.failures = 0;
    auto player = stage.start(movie, 160, 120);
    QImage shown;
    EXPECT_TRUE(waitUntil(
        [&] {
          shown = stage.screen();
          return near(shown.pixelColor(60, 45), w.square) &&
                 near(shown.pixelColor(10, 10), Backdrop);
        },
        60s))
        << w.name << ": square " << shown.pixelColor(60, 45).name().toStdString();
    EXPECT_EQ(stage.failures, 0) << w.name;
    player->stop();
  }

  // Real movies (tests/flash_movies/README), zlib-compressed as published and recoded to LZMA.
  const auto folder = std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "flash_movies";
  for (const char* name : {"swfobject-expressInstall.swf", "video-js.swf"}) {
    const auto published = readFileBytes(folder / name);
    const auto lzma =
        RecodeSwf(std::vector<std::uint8_t>(published.begin(), published.end()), SwfEncoding::Lzma);
    writeFileBytes(dir / "lzma.swf", {lzma.begin(), lzma.end()});
    for (const auto& movie : {folder / name, dir / "lzma.swf"}) {
      const auto header = ReadSwfFrameSize(movie);
      ASSERT_TRUE(header) << movie;
      stage.failures = 0;
      auto player =
          stage.start(movie, static_cast<int>(header->width), static_cast<int>(header->height));
      ASSERT_TRUE(waitUntil([&] { return player->movieInfo().has_value(); }, 30s)) << movie;
      EXPECT_EQ(player->movieInfo()->frameWidth, static_cast<int>(header->width)) << movie;
      EXPECT_EQ(player->movieInfo()->frameHeight, static_cast<int>(header->height)) << movie;
      EXPECT_EQ(stage.failures, 0) << movie;
      player->stop();
    }
  }
}

}  // namespace
}  // namespace glimmer::test
