#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/events/saver_events.h"
#include "core/platform/virtual_tick_clock.h"

namespace glimmer {

// The JSON-lines event log of a headless run: one object per line, each with the virtual time
// "t" in milliseconds and the "event" name. docs/headless.md lists every event.
class EventLog : public SaverEvents {
 public:
  EventLog(VirtualTickClock& clock, const std::optional<std::filesystem::path>& file);

  void write(const std::string& event, nlohmann::json fields = nlohmann::json::object());
  // An event that happened at an earlier virtual time.
  void writeAt(std::uint64_t time, const std::string& event, nlohmann::json fields);

  void itemShown(std::int32_t index, ItemKind kind, bool withTransition) override;
  void transitionStarted(int effect, int steps) override;
  void transitionEnded() override;
  void timerArmed(std::uint32_t intervalMs) override;
  void gifFrameShown(int frame) override;
  void flashStartFailed(std::int32_t index, const std::string& reason) override;
  void itemSkipped(std::int32_t index, const std::string& reason) override;
  void tempFolderFailed(const std::string& reason) override;
  void enterSoundStarted(std::int32_t index) override;
  void melodyStarted(std::int32_t index) override;
  void linkOpened(const std::string& url) override;
  void wallpaperSet(const std::filesystem::path& file, bool desktopUpdated) override;
  void presentationToolbar(bool visible) override;
  void exitBannerShown(const Rect& window) override;
  void saverFinished() override;

 private:
  VirtualTickClock& clock_;
  std::optional<std::ofstream> out_;
};

std::string itemKindName(ItemKind kind);

}  // namespace glimmer
