#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/package/package_records.h"
#include "core/platform/flash_player.h"
#include "core/platform/movie_panel.h"
#include "core/platform/saver_timer.h"
#include "core/slideshow/background.h"

namespace glimmer {

// What a Flash start needs of the window.
struct FlashStage {
  int screenWidth = 0;
  int screenHeight = 0;
  // The item's size-and-position code, the setting's where the item has none.
  std::int32_t sizeCode = 0;
  // Mouse input over the movie goes to the main window's exit rules.
  bool exitMouseMove = false;
  RandomFunction random;
};

// How a movie on screen ended: it stopped playing (or its time ran out), or the player found,
// after it had started, that it cannot show the movie.
enum class FlashEnd { Stopped, Failed };

// A Flash item on screen: the movie plays in the movie panel and, unless the item says
// otherwise, its end moves the slideshow on.
class FlashItem {
 public:
  // `movieStopped` runs when the poll finds the movie no longer playing, or when the player
  // reports that it cannot show it: the slideshow's next tick should come.
  FlashItem(TimerFactory& timers, FlashPlayerFactory& players, MoviePanel& panel,
            std::function<void(FlashEnd)> movieStopped);

  // Starts `movie` for `item`; throws FlashError when the movie cannot be shown, leaving nothing
  // on screen and no player running. The movie's header is checked before any player sees it.
  void start(const TItemRecord& item, const std::filesystem::path& movie, const FlashStage& stage);
  void FlashTimerTimer();
  void CloseAndStopFlash();
  // The player found that the movie cannot be shown after all: it ends as a failed start does,
  // and the next item comes at once.
  void movieFailed();

  bool FlashShowing() const { return FlashShowing_; }
  // The slideshow time of the movie on screen when it is not its item's own: an item that waits
  // for the movie's end (or does not watch it) stays up to a day.
  std::optional<std::int32_t> runSeconds() const { return runSeconds_; }
  const SaverTimer& timer() const { return *FlashTimer_; }

  // The item time that stands for "until the movie ends" (one day).
  static constexpr std::int32_t UntilMovieEndsSeconds = 86400;
  static constexpr std::int32_t MovieEndNotWatched = -2;
  static constexpr std::uint32_t PollIntervalMs = 100;

 private:
  std::unique_ptr<SaverTimer> FlashTimer_;
  FlashPlayerFactory& players_;
  MoviePanel& panel_;
  std::function<void(FlashEnd)> movieStopped_;
  bool movieLengthReached();

  std::unique_ptr<FlashPlayer> player_;
  bool FlashShowing_ = false;
  // An item that waits for the movie's end: no player reports the end of a movie that loops, so
  // the end is where its frames at its frame rate run out.
  bool untilMovieEnds_ = false;
  std::uint64_t playedMs_ = 0;
  std::optional<std::int32_t> runSeconds_;
};

}  // namespace glimmer
