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
#include <array>
#include <string>

#include "core/package/media_extensions.h"
#include "qt/qt_movie_panel.h"

namespace glimmer {
namespace {

bool playableKind(const std::filesystem::path& file) {
  return mediaKindOfExtension(file.extension().string()).has_value();
}

class QtPlayer final : public MediaPlayer {
 public:
  explicit QtPlayer(std::function<void()> completed) : completed_(std::move(completed)) {
    player_.setAudioOutput(&audio_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia) playEnded(MediaResult::Successful);
                     });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_,
                     [this](QMediaPlayer::Error error, const QString&) {
                       if (error != QMediaPlayer::NoError) playEnded(MediaResult::Failure);
                     });
    // The size arrives with the stream's metadata, or with the first frame when the container
    // names none; either comes from the event loop, after the start that placed the panel.
    QObject::connect(
        &player_, &QMediaPlayer::metaDataChanged, &context_, [this] { displaySizeMaybeChanged(); },
        Qt::QueuedConnection);
  }

  ~QtPlayer() override {
    // No report may reach a player that is gone.
    QObject::disconnect(&player_, nullptr, &context_, nullptr);
    player_.stop();
  }

  void open(const std::filesystem::path& file) override {
    takeNotify();
    closeDevice();
    fileName_ = file;
    std::error_code error;
    if (!playableKind(file) || !std::filesystem::is_regular_file(file, error))
      throw MediaError("no media device can play " + file.string());
    player_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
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
    if (player_.mediaStatus() == QMediaPlayer::EndOfMedia && autoRewind_) player_.setPosition(0);
    player_.play();
  }

  void setNotify(bool notify) override { notify_ = notify; }
  MediaResult lastResult() const override { return lastResult_; }
  const std::filesystem::path& fileName() const override { return fileName_; }

  void setVolume(int volume) override {
    audio_.setVolume(static_cast<float>(std::clamp(volume, 0, 1000)) / 1000.0f);
  }
  void setAutoRewind(bool rewind) override { autoRewind_ = rewind; }
  Rect displayRect() const override {
    QSize size = player_.metaData().value(QMediaMetaData::Resolution).toSize();
    if (!size.isValid() && panel_ != nullptr) size = panel_->videoSink().videoSize();
    return {0, 0, std::max(0, size.width()), std::max(0, size.height())};
  }
  void setDisplay(MoviePanel* panel) override {
    if (panel_ != nullptr) QObject::disconnect(&panel_->videoSink(), nullptr, &context_, nullptr);
    panel_ = dynamic_cast<QtMoviePanel*>(panel);
    player_.setVideoOutput(panel_ != nullptr ? &panel_->videoTarget() : nullptr);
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
  std::optional<std::int64_t> playPosition() const override {
    if (!open_) return std::nullopt;
    return player_.position();
  }

 private:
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
    player_.stop();
    player_.setSource(QUrl());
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
  QObject context_;
  QAudioOutput audio_;
  QMediaPlayer player_;
  QtMoviePanel* panel_ = nullptr;
  Rect reportedSize_;
  std::filesystem::path fileName_;
  MediaResult lastResult_ = MediaResult::Successful;
  bool open_ = false;
  bool notifying_ = false;
  bool notify_ = true;
  bool autoRewind_ = false;
};

}  // namespace

QtMediaPlayers::QtMediaPlayers() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

std::unique_ptr<MediaPlayer> QtMediaPlayers::createPlayer(std::function<void()> completed) {
  return std::make_unique<QtPlayer>(std::move(completed));
}

}  // namespace glimmer
