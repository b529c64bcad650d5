#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/saver_events.h"
#include "core/platform/message_boxes.h"
#include "core/platform/shell.h"
#include "core/platform/silent_media_player.h"

namespace glimmer::test {

// Stand-ins for the services the settings dialog's windows are given, remembering what reached
// them.
struct OpenedLinks : Shell, SaverEvents {
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void startProgram(const std::filesystem::path&, const std::vector<std::string>&) override {}
  std::vector<std::string> opened;
};

struct RecordedMessages : MessageBoxes {
  void showError(std::string_view, std::string_view text) override { shown = text; }
  std::string shown;
};

class RecordingPlayer : public SilentMediaPlayer {
 public:
  void close() override { playing = false; }
  void play() override { playing = true; }
  bool playing = false;
};

}  // namespace glimmer::test
