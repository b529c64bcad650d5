#include "qt/qt_media_players.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <vector>

#include "core/package/media_extensions.h"
#include "qt/qt_movie_panel.h"

namespace glimmer {

class QtPlayer;

// The plays that wait for the front end's release.
class MediaPlayGate {
 public:
  bool held() const { return held_; }
  void hold() { held_ = true; }
  void release();
  void wait(QtPlayer& player);
  void forget(QtPlayer& player) { std::erase(waiting_, &player); }

 private:
  bool held_ = false;
  std::vector<QtPlayer*> waiting_;
};

namespace {

bool playableKind(const std::filesystem::path& file) {
  return mediaKindOfExtension(file.extension().string()).has_value();
}

}  // namespace

class QtPlayer final : public MediaPlayer {
 public:
  QtPlayer(std::function<void()> completed, std::shared_ptr<MediaPlayGate> gate)
      : completed_(std::move(completed)), gate_(std::move(gate)) {}

  ~QtPlayer() override {
    gate_->forget(*this);
    if (!device_) return;
    // No report may reach a player that is gone.
    QObject::disconnect(&device_->player, nullptr, &context_, nullptr);
    device_->player.stop();
  }

  void open(const std::filesystem::path& file) override {
    takeNotify();
    closeDevice();
    fileName_ = file;
    std::error_code error;
    if (!playableKind(file) || !std::filesystem::is_regular_file(file, error))
      throw MediaError("no media device can play " + file.string());
    source_ = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (device_) device_->player.setSource(source_);
    open_ = true;
  }

  void close() override {
    takeNotify();
    closeDevice();
  }

  void play() override {
    const bool notify = takeNotify();
    if (!open_) throw MediaError("nothing is open");
    if (notifying_) report(MediaResult::Superseded);
    notifying_ = notify;
    if (gate_->held())
      gate_->wait(*this);
    else
      startPlay();
  }

  // A play that waited for the gate.
  void startPlay() {
    QMediaPlayer& player = device().player;
    if (player.mediaStatus() == QMediaPlayer::EndOfMedia && autoRewind_) player.setPosition(0);
    player.play();
  }

  void setNotify(bool notify) override { notify_ = notify; }
  MediaResult lastResult() const override { return lastResult_; }
  const std::filesystem::path& fileName() const override { return fileName_; }

  void setVolume(int volume) override {
    volume_ = static_cast<float>(std::clamp(volume, 0, 1000)) / 1000.0f;
    if (device_) device_->audio.setVolume(volume_);
  }
  void setAutoRewind(bool rewind) override { autoRewind_ = rewind; }
  Rect displayRect() const override {
    QSize size;
    if (device_) size = device_->player.metaData().value(QMediaMetaData::Resolution).toSize();
    if (!size.isValid() && panel_ != nullptr) size = panel_->videoSink().videoSize();
    return {0, 0, std::max(0, size.width()), std::max(0, size.height())};
  }
  void setDisplay(MoviePanel* panel) override {
    if (panel_ != nullptr) QObject::disconnect(&panel_->videoSink(), nullptr, &context_, nullptr);
    panel_ = dynamic_cast<QtMoviePanel*>(panel);
    if (device_) device_->player.setVideoOutput(videoTarget());
    if (panel_ == nullptr) return;
    // What the panel was just placed for; only a change from it moves the panel again.
    reportedSize_ = displayRect();
    QObject::connect(
        &panel_->videoSink(), &QVideoSink::videoSizeChanged, &context_,
        [this] { displaySizeMaybeChanged(); }, Qt::QueuedConnection);
  }
  void setDisplaySizeHandler(std::function<void()> handler) override {
    displaySizeChanged_ = std::move(handler);
  }
  // The video widget fills its panel, so the panel's bounds are the display rectangle.
  void setDisplayRect(const Rect&) override {}
  // A play still waiting for the gate cannot tell, and is never judged stalled.
  std::optional<std::int64_t> playPosition() const override {
    if (!open_ || !device_) return std::nullopt;
    return device_->player.position();
  }

 private:
  // Its members go in reverse order: the player before the output it plays through.
  struct Device {
    QAudioOutput audio;
    QMediaPlayer player;
  };

  // Made at the first play that starts: this is when the media framework starts.
  Device& device() {
    if (device_) return *device_;
    device_ = std::make_unique<Device>();
    QMediaPlayer& player = device_->player;
    device_->audio.setVolume(volume_);
    player.setAudioOutput(&device_->audio);
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &context_,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia) playEnded(MediaResult::Successful);
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &context_,
                     [this](QMediaPlayer::Error error, const QString&) {
                       if (error != QMediaPlayer::NoError) playEnded(MediaResult::Failure);
                     });
    // The size arrives with the stream's metadata, or with the first frame when the container
    // names none; either comes from the event loop, after the start that placed the panel.
    QObject::connect(
        &player, &QMediaPlayer::metaDataChanged, &context_, [this] { displaySizeMaybeChanged(); },
        Qt::QueuedConnection);
    player.setVideoOutput(videoTarget());
    if (open_) player.setSource(source_);
    return *device_;
  }

  QObject* videoTarget() const { return panel_ != nullptr ? &panel_->videoTarget() : nullptr; }

  bool takeNotify() { return std::exchange(notify_, true); }

  void displaySizeMaybeChanged() {
    const Rect size = displayRect();
    if (!open_ || size.isEmpty() || size == reportedSize_) return;
    reportedSize_ = size;
    if (displaySizeChanged_) displaySizeChanged_();
  }

  void closeDevice() {
    reportedSize_ = {};
    if (!open_) return;
    if (notifying_) report(MediaResult::Aborted);
    open_ = false;
    source_.clear();
    gate_->forget(*this);
    if (!device_) return;
    device_->player.stop();
    device_->player.setSource(QUrl());
  }

  void playEnded(MediaResult result) {
    if (!std::exchange(notifying_, false)) return;
    lastResult_ = result;
    if (completed_) completed_();
  }

  // A play cut short reports later, from the event loop, as a device's message would arrive.
  void report(MediaResult result) {
    notifying_ = false;
    QTimer::singleShot(0, &context_, [this, result] {
      lastResult_ = result;
      if (completed_) completed_();
    });
  }

  std::function<void()> completed_;
  std::function<void()> displaySizeChanged_;
  std::shared_ptr<MediaPlayGate> gate_;
  QObject context_;
  std::unique_ptr<Device> device_;
  QtMoviePanel* panel_ = nullptr;
  Rect reportedSize_;
  std::filesystem::path fileName_;
  QUrl source_;
  float volume_ = 1.0f;
  MediaResult lastResult_ = MediaResult::Successful;
  bool open_ = false;
  bool notifying_ = false;
  bool notify_ = true;
  bool autoRewind_ = false;
};

void MediaPlayGate::wait(QtPlayer& player) {
  if (std::ranges::find(waiting_, &player) == waiting_.end()) waiting_.push_back(&player);
}

// A play that starts may end another player (its handlers run later, from the event loop, but a
// player gone meanwhile has left the list).
void MediaPlayGate::release() {
  held_ = false;
  while (!waiting_.empty()) {
    QtPlayer* player = waiting_.front();
    waiting_.erase(waiting_.begin());
    player->startPlay();
  }
}

QtMediaPlayers::QtMediaPlayers() : gate_(std::make_shared<MediaPlayGate>()) {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtMediaPlayers::~QtMediaPlayers() = default;

std::unique_ptr<MediaPlayer> QtMediaPlayers::createPlayer(std::function<void()> completed) {
  return std::make_unique<QtPlayer>(std::move(completed), gate_);
}

void QtMediaPlayers::holdPlays() {
  gate_->hold();
}

void QtMediaPlayers::releasePlays() {
  gate_->release();
}

}  // namespace glimmer
