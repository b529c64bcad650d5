#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/saver_events.h"
#include "core/package/saver_strings.h"
#include "core/platform/message_boxes.h"
#include "core/platform/shell.h"

namespace glimmer {

// Services and sample texts for windows shown where nothing may leave them (the window galleries
// that draw every window for screenshots): links open nothing, programs start nothing, reports go
// nowhere.
struct InertShell : Shell, SaverEvents {
  void openUrl(const std::string&) override {}
  void startProgram(const std::filesystem::path&, const std::vector<std::string>&) override {}
};

struct InertMessages : MessageBoxes {
  void showError(std::string_view, std::string_view) override {}
};

// The texts of the About window in the galleries.
inline TSCVarSizeInfo sampleAboutStrings() {
  TSCVarSizeInfo strings;
  strings.SaverName = "Sample Saver";
  strings.AboutText =
      "A slideshow of quiet landscapes with music.\r\n\r\nMove the mouse or press a key to end "
      "it. The settings choose the order of the pictures, the effects between them, and your own "
      "playlist.\r\n\r\nMade with Glimmer.";
  strings.WebsiteUrl = "https://www.example.com/savers/sample-saver/index.html";
  return strings;
}

}  // namespace glimmer
