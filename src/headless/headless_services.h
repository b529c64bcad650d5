#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/platform/desktop_capture.h"
#include "core/platform/desktop_wallpaper.h"
#include "core/platform/message_boxes.h"
#include "core/platform/shell.h"
#include "headless/event_log.h"

namespace glimmer {

// Message boxes of a headless run: printed to standard error and logged; nobody can click them.
class HeadlessMessageBoxes : public MessageBoxes {
 public:
  explicit HeadlessMessageBoxes(EventLog& log) : log_(log) {}
  void showError(std::string_view caption, std::string_view text) override;

 private:
  EventLog& log_;
};

// Links and programs are never opened by a headless run; the core logs the links it hands over.
class HeadlessShell : public Shell {
 public:
  explicit HeadlessShell(EventLog& log) : log_(log) {}
  void openUrl(const std::string&) override {}
  void startProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override;

 private:
  EventLog& log_;
};

// No desktop: the wallpaper file is written to the run's temporary folder and left there.
class HeadlessWallpaper : public DesktopWallpaper {
 public:
  std::filesystem::path wallpaperFile() override;
  bool SetWallpaper(const std::filesystem::path&, WallpaperMode) override { return false; }
};

// The "desktop" of a headless run: a fixed dark pattern, the same in every run.
class HeadlessDesktop : public DesktopCapture {
 public:
  void CaptureDesktop(Bitmap32& surface) override;
};

}  // namespace glimmer
