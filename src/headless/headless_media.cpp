#include "headless/headless_media.h"

#include <algorithm>
#include <utility>

#include "headless/media_duration.h"

namespace glimmer {
namespace {

class HeadlessPlayer : public MediaPlayer {
 public:
  HeadlessPlayer(int number, VirtualTimers& timers, UiDispatcher& ui, EventLog& log,
                 std::function<void()> completed, HeadlessTap* tap, const VirtualTickClock* clock)
      : number_(number),
        ui_(ui),
        log_(log),
        tap_(clock != nullptr ? tap : nullptr),
        clock_(clock),
        completed_(std::move(completed)),
        endTimer_(timers.createTimer([this] { playEnded(); })) {}

  ~HeadlessPlayer() override { *alive_ = false; }

  void open(const std::filesystem::path& file) override {
    takeNotify();
    closeDevice(false);
    fileName_ = file;
    const auto media = mediaOf(file);
    if (!media) {
      log("media_open_failed");
      throw MediaError("no media device can play " + file.string());
    }
    durationMs_ = media->durationMs;
    picture_ = media->picture;
    volume_ = FullVolume;
    open_ = true;
    position_ = 0;
    log("media_opened", {{"duration", durationMs_}});
  }

  void close() override { closeDevice(takeNotify()); }

  void play() override {
    const bool notify = takeNotify();
    if (!open_) throw MediaError("nothing is open");
    if (playing_ && notifying_) report(MediaResult::Superseded);
    playing_ = true;
    notifying_ = notify;
    log("media_started", {{"notify", notify}});
    if (tap_)
      tap_->playStarted(clock_->now(), {.player = number_,
                                        .file = fileName_,
                                        .fromMs = position_,
                                        .volume = volume_,
                                        .inPanel = inPanel_});
    endTimer_->start(std::max<std::uint32_t>(1, durationMs_ - position_));
  }

  void setNotify(bool notify) override { notify_ = notify; }
  MediaResult lastResult() const override { return lastResult_; }
  const std::filesystem::path& fileName() const override { return fileName_; }

  void setVolume(int volume) override {
    volume_ = std::clamp(volume, 0, FullVolume);
    log("media_volume", {{"volume", volume}});
  }
  void setAutoRewind(bool rewind) override { autoRewind_ = rewind; }
  // Known only through a tap that decodes the file; otherwise the panel is placed for an empty
  // rectangle, as a device that cannot tell the size would have it.
  Rect displayRect() const override { return picture_; }
  void setDisplay(MoviePanel* panel) override { inPanel_ = panel != nullptr; }
  void setDisplayRect(const Rect&) override {}

 private:
  static constexpr int FullVolume = 1000;

  std::optional<TappedMedia> mediaOf(const std::filesystem::path& file) const {
    if (tap_)
      if (auto known = tap_->media(file)) {
        known->durationMs = std::min(known->durationMs, LongestPlayMs);
        return known;
      }
    const auto duration = playDurationMs(file);
    if (!duration) return std::nullopt;
    return TappedMedia{.durationMs = *duration, .picture = {}};
  }

  // The switch holds for one command; the next one reports again unless told otherwise.
  bool takeNotify() { return std::exchange(notify_, true); }

  void closeDevice(bool notify) {
    if (!open_) return;
    endTimer_->stop();
    if (playing_ && notifying_) report(MediaResult::Aborted);
    if (playing_ && tap_) tap_->playStopped(clock_->now(), number_);
    playing_ = false;
    open_ = false;
    log("media_closed", {{"notify", notify}});
  }

  void playEnded() {
    endTimer_->stop();
    if (playing_ && tap_) tap_->playStopped(clock_->now(), number_);
    playing_ = false;
    position_ = autoRewind_ ? 0 : durationMs_;
    log("media_ended");
    if (!std::exchange(notifying_, false)) return;
    lastResult_ = MediaResult::Successful;
    log("media_completed", {{"result", mediaResultName(lastResult_)}});
    if (completed_) completed_();
  }

  // A play cut short reports later, as the message a device sends would arrive.
  void report(MediaResult result) {
    notifying_ = false;
    ui_.post([this, alive = alive_, result] {
      if (!*alive) return;
      lastResult_ = result;
      log("media_completed", {{"result", mediaResultName(result)}});
      if (completed_) completed_();
    });
  }

  void log(const std::string& event, nlohmann::json fields = nlohmann::json::object()) {
    fields["player"] = number_;
    fields["file"] = fileName_.filename().string();
    log_.write(event, std::move(fields));
  }

  int number_;
  UiDispatcher& ui_;
  EventLog& log_;
  HeadlessTap* tap_;
  const VirtualTickClock* clock_;
  std::function<void()> completed_;
  std::unique_ptr<TimerBackend> endTimer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::filesystem::path fileName_;
  MediaResult lastResult_ = MediaResult::Successful;
  std::uint32_t durationMs_ = 0;
  std::uint32_t position_ = 0;
  Rect picture_;
  int volume_ = FullVolume;
  bool inPanel_ = false;
  bool open_ = false;
  bool playing_ = false;
  bool notifying_ = false;
  bool notify_ = true;
  bool autoRewind_ = false;
};

}  // namespace

std::string mediaResultName(MediaResult result) {
  switch (result) {
    case MediaResult::Successful:
      return "successful";
    case MediaResult::Superseded:
      return "superseded";
    case MediaResult::Aborted:
      return "aborted";
    case MediaResult::Failure:
      return "failure";
  }
  return "failure";
}

std::unique_ptr<MediaPlayer> HeadlessMediaPlayers::createPlayer(std::function<void()> completed) {
  return std::make_unique<HeadlessPlayer>(++made_, timers_, ui_, log_, std::move(completed), tap_,
                                          clock_);
}

void HeadlessMoviePanel::setBounds(int left, int top, int width, int height) {
  log_.write("movie_panel_bounds",
             {{"left", left}, {"top", top}, {"width", width}, {"height", height}});
  bounds_ = {left, top, width, height};
  tell();
}

void HeadlessMoviePanel::show() {
  log_.write("movie_panel", {{"visible", true}});
  visible_ = true;
  tell();
}

void HeadlessMoviePanel::hide() {
  log_.write("movie_panel", {{"visible", false}});
  visible_ = false;
  tell();
}

void HeadlessMoviePanel::tell() {
  if (tap_ != nullptr && clock_ != nullptr)
    tap_->moviePanelChanged(clock_->now(), bounds_, visible_);
}

void HeadlessMoviePanel::setEnabled(bool enabled) {
  log_.write("movie_panel_enabled", {{"enabled", enabled}});
}

}  // namespace glimmer
