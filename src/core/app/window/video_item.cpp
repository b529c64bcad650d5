#include "core/app/window/video_item.h"

#include <utility>

#include "core/package/record_extraction.h"

namespace glimmer {

// The volume command never reports, so it leaves the completion switch alone: turned off here,
// it would silence the report of the play that follows, and a muted video would never end.
void SetPlayerVolume(MediaPlayer& player, int volume) {
  try {
    player.setVolume(volume);
  } catch (const MediaError&) {
    // The video plays at the device's volume.
  }
}

VideoItem::VideoItem(MediaPlayerFactory& media, TimerFactory& timers, MoviePanel& panel,
                     std::function<int(int)> randomNumber, std::function<void()> ended,
                     std::function<void(std::int32_t, const std::string&)> skipped)
    : MPlay_(media.createPlayer([this] { MPlayNotify(); })),
      PanelDisplay_(panel),
      random_(std::move(randomNumber)),
      ended_(std::move(ended)),
      skipped_(std::move(skipped)),
      progressTimer_(
          std::make_unique<SaverTimer>(timers.createTimer([this] { checkProgress(); }))) {
  MPlay_->setDisplaySizeHandler([this] { displaySizeKnown(); });
  progressTimer_->setInterval(ProgressCheckMs);
}

void VideoItem::start(const VideoStart& video) {
  MPlay_->setNotify(false);
  MPlay_->setDisplay(nullptr);
  MPlay_->close();
  itemCount_ = video.itemCount;
  MPlay_->open(video.file);
  // A lone video is replayed from its start at each end.
  MPlay_->setAutoRewind(video.itemCount == 1);
  // Mouse input goes through the panel to the main window and its exit rules.
  PanelDisplay_.setEnabled(false);
  placing_ = video;
  const PanelBounds bounds = placePanel();
  MPlay_->setDisplay(&PanelDisplay_);
  MPlay_->setDisplayRect(Rect{0, 0, bounds.width, bounds.height});
  if (video.muteVideo) SetPlayerVolume(*MPlay_, 0);
  MPlay_->play();
  PanelDisplay_.show();
  MPlay_->setNotify(true);
  VideoPlaying_ = true;
  lastPosition_.reset();
  stillMs_ = 0;
  progressTimer_->setEnabled(true);
}

// The position is compared with the one of the last check; a lone video that starts again from
// its beginning has moved as well.
void VideoItem::checkProgress() {
  if (!VideoPlaying_) {
    progressTimer_->setEnabled(false);
    return;
  }
  const std::optional<std::int64_t> position = MPlay_->playPosition();
  if (!position) return;
  if (position != lastPosition_) {
    lastPosition_ = position;
    stillMs_ = 0;
    return;
  }
  stillMs_ += ProgressCheckMs;
  if (stillMs_ >= StallLimitMs) {
    playFailed("the video made no progress for " + std::to_string(StallLimitMs / 1000) +
               " seconds");
  }
}

void VideoItem::playFailed(const std::string& reason) {
  try {
    MPlay_->setNotify(false);
    closePlay();
  } catch (const MediaError&) {
    // The device is given up all the same.
  }
  VideoPlaying_ = false;
  progressTimer_->setEnabled(false);
  if (skipped_) skipped_(placing_.index, reason);
  ended_();
}

void VideoItem::closePlay() {
  const std::filesystem::path file = MPlay_->fileName();
  taskbar_->hideTaskbar();
  MPlay_->close();
  taskbar_->showTaskbarWithoutActivating();
  PanelDisplay_.hide();
  deleteTempFile(file);
}

PanelBounds VideoItem::placePanel() {
  const PanelBounds bounds = PlaceMoviePanel(MPlay_->displayRect(), placing_.sizeCode,
                                             placing_.screenWidth, placing_.screenHeight, random_);
  PanelDisplay_.setBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  return bounds;
}

// A player that reads the video's size while it loads placed the panel for an empty rectangle at
// the start; the rules are applied again to the real size.
void VideoItem::displaySizeKnown() {
  if (!VideoPlaying_) return;
  const PanelBounds bounds = placePanel();
  MPlay_->setDisplayRect(Rect{0, 0, bounds.width, bounds.height});
}

void VideoItem::MPlayNotify() {
  if (MPlay_->lastResult() != MediaResult::Successful) return;
  try {
    MPlay_->setNotify(false);
    if (!VideoPlaying_) {
      MPlay_->close();
      return;
    }
    if (itemCount_ == 1) {
      MPlay_->setNotify(true);
      MPlay_->play();
      return;
    }
    closePlay();
    VideoPlaying_ = false;
    progressTimer_->setEnabled(false);
    ended_();
  } catch (const MediaError&) {
    // The video stays where it got to.
  }
}

void VideoItem::stop() {
  progressTimer_->setEnabled(false);
  MPlay_->setNotify(false);
  MPlay_->close();
  if (VideoPlaying_) PanelDisplay_.hide();
  if (!MPlay_->fileName().empty()) deleteTempFile(MPlay_->fileName());
  VideoPlaying_ = false;
}

}  // namespace glimmer
