// The web engine runs for movies only: its page is made when a movie is next and goes once the
// show has gone on without movies for the idle span; a later movie makes it again.
#include <gtest/gtest.h>

#include <chrono>

#include "flash_stage.h"
#include "qt_test_support.h"
#include "tools/swf/swf_writer.h"

namespace glimmer::test {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t Sky = 0x102040;

TEST(FlashLifetime, TheEnginePageComesForAMovieAndGoesWhenNoMovieHasPlayedForAWhile) {
  MovieWindow stage(400ms);
  EXPECT_FALSE(stage.hasMovieView()) << "no page before a movie is due";
  if (!stage.available())
    GTEST_SKIP() << "built without the web engine, or the Flash emulator's files are missing "
                    "(scripts/fetch-ruffle.sh)";
  ScratchDir dir;
  const auto movie = dir / "sky.swf";
  WriteSwfFile({.width = 160, .height = 120, .backgroundRgb = Sky, .rectangles = {}}, movie);

  stage.players->warmUp(stage.panel);
  waitUntil([] { return false; }, 1200ms);
  EXPECT_TRUE(stage.hasMovieView()) << "a page warmed up for a movie waits for it";

  for (int pass = 0; pass < 2; ++pass) {
    auto player = stage.start(movie, 160, 120);
    EXPECT_TRUE(waitUntil([&] { return near(stage.screen().pixelColor(10, 10), Sky); }, 30s))
        << "pass " << pass;
    waitUntil([] { return false; }, 1200ms);
    EXPECT_TRUE(stage.hasMovieView()) << "a playing movie keeps its page, pass " << pass;
    // The show keeps a stopped player until its next movie: that does not keep the page.
    player->stop();
    EXPECT_TRUE(waitUntil([&] { return !stage.hasMovieView(); }, 5s))
        << "the page goes once no movie has played for the idle span, pass " << pass;
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->movieInfo().has_value());
  }
  EXPECT_EQ(stage.failures, 0);
}

// The front end holds warm-ups until its first picture is on screen: the engine starts only then.
TEST(FlashLifetime, AHeldWarmUpMakesThePageOnlyAtTheRelease) {
  MovieWindow stage(100ms);
  if (!stage.available())
    GTEST_SKIP() << "built without the web engine, or the Flash emulator's files are missing "
                    "(scripts/fetch-ruffle.sh)";
  ASSERT_TRUE(waitUntil([&] { return !stage.hasMovieView(); }, 5s));

  QtFlashPlayers players(stage.panel, 100ms);
  players.holdWarmUps();
  players.warmUp(stage.panel);
  waitUntil([] { return false; }, 600ms);
  EXPECT_FALSE(stage.hasMovieView()) << "a held warm-up makes no page";
  players.releaseWarmUps();
  EXPECT_TRUE(waitUntil([&] { return stage.hasMovieView(); }, 5s));
}

}  // namespace
}  // namespace glimmer::test
