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

VideoItem::VideoItem(MediaPlayerFactory& media, MoviePanel& panel,
                     std::function<int(int)> randomNumber, std::function<void()> ended)
    : MPlay_(media.createPlayer([this] { MPlayNotify(); })),
      PanelDisplay_(panel),
      random_(std::move(randomNumber)),
      ended_(std::move(ended)) {
  MPlay_->setDisplaySizeHandler([this] { displaySizeKnown(); });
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
    const std::filesystem::path file = MPlay_->fileName();
    taskbar_->hideTaskbar();
    MPlay_->close();
    taskbar_->showTaskbarWithoutActivating();
    PanelDisplay_.hide();
    deleteTempFile(file);
    VideoPlaying_ = false;
    ended_();
  } catch (const MediaError&) {
    // The video stays where it got to.
  }
}

void VideoItem::stop() {
  MPlay_->setNotify(false);
  MPlay_->close();
  if (VideoPlaying_) PanelDisplay_.hide();
  if (!MPlay_->fileName().empty()) deleteTempFile(MPlay_->fileName());
  VideoPlaying_ = false;
}

}  // namespace glimmer
