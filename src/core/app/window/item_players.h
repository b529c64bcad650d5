#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/saver_services.h"
#include "core/app/window/enter_sounds.h"
#include "core/app/window/flash_item.h"
#include "core/app/window/gif_animation.h"
#include "core/app/window/melody_playlist.h"
#include "core/app/window/video_item.h"
#include "core/transitions/transition_random.h"

namespace glimmer {

// Where the players that run beside the pictures live: music, enter sounds, animated GIF frames,
// video and Flash. The slideshow calls each start and stop point at the moment a player needs it.
class ItemPlayers {
 public:
  // `videoEnded` runs when a finished video hands over to the next item, `flashStopped` when a
  // watched Flash movie stopped playing; `showGifFrame` puts a finished GIF slide on screen (see
  // GifAnimation); `soundFileWritten` after a melody's or a sound's file was written on a worker.
  ItemPlayers(const SaverServices& services, std::function<void()> videoEnded,
              std::function<void(FlashEnd)> flashStopped,
              std::function<void(const Bitmap32&)> showGifFrame,
              const std::function<void()>& soundFileWritten)
      : events_(services.events),
        gif_(services.timers, services.events, std::move(showGifFrame)),
        music_(services.media, services.ui, services.events, Random, soundFileWritten),
        enterSounds_(services.media, services.ui, soundFileWritten),
        video_(services.media, services.timers, services.moviePanel, Random, std::move(videoEnded),
               [&events = services.events](std::int32_t index, const std::string& reason) {
                 events.itemSkipped(index, reason);
               }),
        flashPlayers_(services.flash),
        moviePanel_(services.moviePanel),
        flash_(services.timers, services.flash, services.moviePanel, std::move(flashStopped)) {
    if (services.taskbar != nullptr) video_.setTaskbarHook(*services.taskbar);
  }

  // The package and the temporary folder of the run, once they are read.
  void setUpMusic(SaverPackage& package, const std::string& tempFolder,
                  std::optional<std::vector<std::string>> customPlaylist) {
    music_.setUp(package, tempFolder, std::move(customPlaylist));
    enterSounds_.attach(package, tempFolder);
  }
  void startMusic() { music_.start(); }

  void LoadGif(GifSlide slide) { gif_.LoadGif(std::move(slide)); }
  void StopGif() { gif_.StopGif(); }
  void AnimateGif() { gif_.AnimateGif(); }
  const GifAnimation& gif() const { return gif_; }
  // A slow Flash player starts while the first items show.
  void warmUpFlash() { flashPlayers_.warmUp(moviePanel_); }
  // Throws FlashError when the movie cannot start; nothing is left on screen then.
  void startFlash(const TItemRecord& item, const std::filesystem::path& movie,
                  const FlashStage& stage) {
    flash_.start(item, movie, stage);
  }
  void CloseAndStopFlash() { flash_.CloseAndStopFlash(); }
  // A new item replaces whatever movie was on screen.
  void flashReplaced() {
    if (flash_.FlashShowing()) flash_.CloseAndStopFlash();
  }
  // Throws MediaError when the video cannot start.
  void startVideo(const VideoStart& video) { video_.start(video); }
  void stopVideo() { video_.stop(); }
  void stopMusic() { music_.stop(); }
  void stopEnterSound() { enterSounds_.stop(); }
  void LoadEnterSound(std::int32_t index) {
    events_.enterSoundStarted(index);
    enterSounds_.LoadEnterSound(index);
  }

  bool VideoPlaying() const { return video_.VideoPlaying(); }
  bool FlashShowing() const { return flash_.FlashShowing(); }
  std::optional<std::int32_t> flashRunSeconds() const { return flash_.runSeconds(); }
  std::int32_t CurrentMelody() const { return music_.CurrentMelody(); }

 private:
  SaverEvents& events_;
  GifAnimation gif_;
  MelodyPlaylist music_;
  EnterSounds enterSounds_;
  VideoItem video_;
  FlashPlayerFactory& flashPlayers_;
  MoviePanel& moviePanel_;
  FlashItem flash_;
};

}  // namespace glimmer
