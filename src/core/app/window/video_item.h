#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/graphics/rect.h"
#include "core/package/package_records.h"
#include "core/platform/media_player.h"
#include "core/platform/movie_panel.h"
#include "core/platform/saver_timer.h"
#include "core/slideshow/panel_placement.h"

namespace glimmer {

// The desktop's taskbar, which Windows hides and shows again around the close of a finished
// video. Elsewhere there is no such window and the steps do nothing.
class TaskbarHook {
 public:
  virtual ~TaskbarHook() = default;
  virtual void hideTaskbar() {}
  virtual void showTaskbarWithoutActivating() {}
};

// What a video start needs to know about the item and the run.
struct VideoStart {
  std::filesystem::path file;
  std::int32_t sizeCode = 0;
  std::int32_t itemCount = 0;
  bool muteVideo = false;
  int screenWidth = 0;
  int screenHeight = 0;
  // The item's number, for the report of a play that failed.
  std::int32_t index = -1;
};

// A video item in the movie panel: started by the slideshow, its end moves the slideshow on (or
// replays a lone video). The item's temporary file goes when the play has ended.
//
// No video may hold the show: a play whose position stands still for StallLimitMs (a decoder or
// video output that hangs, a stream that never starts) ends as a failed play, is reported as a
// skipped item, and hands over to the next item as a finished one does.
class VideoItem {
 public:
  // `ended` runs when a video hands over to the next item, finished or failed; `skipped` with
  // the item's number and the reason when it failed.
  VideoItem(MediaPlayerFactory& media, TimerFactory& timers, MoviePanel& panel,
            std::function<int(int)> randomNumber, std::function<void()> ended,
            std::function<void(std::int32_t, const std::string&)> skipped = {});

  void setTaskbarHook(TaskbarHook& hook) { taskbar_ = &hook; }

  // Throws MediaError when the video cannot start; VideoPlaying is true once it plays.
  void start(const VideoStart& video);
  // The player's completion handler.
  void MPlayNotify();
  // The end of the saver: the video stops and its file goes.
  void stop();

  bool VideoPlaying() const { return VideoPlaying_; }
  const SaverTimer& progressTimer() const { return *progressTimer_; }

  static constexpr std::uint32_t ProgressCheckMs = 500;
  static constexpr std::uint32_t StallLimitMs = 5000;

 private:
  PanelBounds placePanel();
  void displaySizeKnown();
  void checkProgress();
  void playFailed(const std::string& reason);
  // The play is over: the player closes, the panel hides and the file goes.
  void closePlay();

  std::unique_ptr<MediaPlayer> MPlay_;
  MoviePanel& PanelDisplay_;
  std::function<int(int)> random_;
  std::function<void()> ended_;
  std::function<void(std::int32_t, const std::string&)> skipped_;
  std::unique_ptr<SaverTimer> progressTimer_;
  std::optional<std::int64_t> lastPosition_;
  std::uint32_t stillMs_ = 0;
  TaskbarHook noTaskbar_;
  TaskbarHook* taskbar_ = &noTaskbar_;
  std::int32_t itemCount_ = 0;
  // The item and screen the panel is placed for, again when the video's size becomes known.
  VideoStart placing_;
  bool VideoPlaying_ = false;
};

// The volume of a player's open device, without a report and without waiting; a device that
// refuses it plays on as it was.
void SetPlayerVolume(MediaPlayer& player, int volume);

}  // namespace glimmer
