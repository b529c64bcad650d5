#include "headless/event_log.h"

#include <stdexcept>

namespace glimmer {

std::string itemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::StillPicture:
      return "picture";
    case ItemKind::AnimatedGif:
      return "gif";
    case ItemKind::FlashMovie:
      return "flash";
    case ItemKind::Video:
      return "video";
  }
  return "picture";
}

EventLog::EventLog(VirtualTickClock& clock, const std::optional<std::filesystem::path>& file)
    : clock_(clock) {
  if (!file) return;
  if (file->has_parent_path()) std::filesystem::create_directories(file->parent_path());
  out_.emplace(*file, std::ios::binary | std::ios::trunc);
  if (!*out_) throw std::runtime_error("cannot write the event log " + file->string());
}

void EventLog::write(const std::string& event, nlohmann::json fields) {
  writeAt(clock_.now(), event, std::move(fields));
}

void EventLog::writeAt(std::uint64_t time, const std::string& event, nlohmann::json fields) {
  if (!out_) return;
  nlohmann::json line = {{"t", time}, {"event", event}};
  line.update(fields);
  *out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_->flush();
}

void EventLog::itemShown(std::int32_t index, ItemKind kind, bool withTransition) {
  write("item_shown",
        {{"index", index}, {"kind", itemKindName(kind)}, {"transition", withTransition}});
}

void EventLog::transitionStarted(int effect, int steps) {
  write("transition_started", {{"effect", effect}, {"steps", steps}});
}

void EventLog::transitionEnded() {
  write("transition_ended");
}

void EventLog::timerArmed(std::uint32_t intervalMs) {
  write("timer_armed", {{"interval", intervalMs}});
}

void EventLog::gifFrameShown(int frame) {
  write("gif_frame", {{"frame", frame}});
}

void EventLog::flashStartFailed(std::int32_t index, const std::string& reason) {
  write("flash_start_failed", {{"index", index}, {"reason", reason}});
}

void EventLog::itemSkipped(std::int32_t index, const std::string& reason) {
  write("item_skipped", {{"index", index}, {"reason", reason}});
}

void EventLog::enterSoundStarted(std::int32_t index) {
  write("enter_sound_started", {{"index", index}});
}

void EventLog::melodyStarted(std::int32_t index) {
  write("melody_started", {{"index", index}});
}

void EventLog::linkOpened(const std::string& url) {
  write("link_opened", {{"url", url}});
}

void EventLog::wallpaperSet(const std::filesystem::path& file, bool desktopUpdated) {
  write("wallpaper_set", {{"file", file.string()}, {"desktop_updated", desktopUpdated}});
}

void EventLog::presentationToolbar(bool visible) {
  write("toolbar", {{"visible", visible}});
}

void EventLog::exitBannerShown(const Rect& window) {
  write("exit_banner_shown", {{"left", window.left},
                              {"top", window.top},
                              {"width", window.width()},
                              {"height", window.height()}});
}

void EventLog::saverFinished() {
  write("saver_finished");
}

}  // namespace glimmer
