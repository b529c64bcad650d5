#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/graphics/rect.h"
#include "core/package/item_kind.h"

namespace glimmer {

// What the slideshow reports as it runs. The headless front end writes these to its event log;
// the windowed front ends ignore them. Every call comes on the UI thread.
class SaverEvents {
 public:
  virtual ~SaverEvents() = default;
  // An item went on screen: painted at once, or handed to a transition.
  virtual void itemShown(std::int32_t /*index*/, ItemKind /*kind*/, bool /*withTransition*/) {}
  virtual void transitionStarted(int /*effect*/, int /*steps*/) {}
  virtual void transitionEnded() {}
  // The slideshow timer started counting (interval in milliseconds).
  virtual void timerArmed(std::uint32_t /*intervalMs*/) {}
  // An animated GIF item showed frame `frame` over its slide.
  virtual void gifFrameShown(int /*frame*/) {}
  // A Flash item's movie could not start; the background and logo stay and the show goes on.
  virtual void flashStartFailed(std::int32_t /*index*/, const std::string& /*reason*/) {}
  // An item was passed over: it could not be extracted (no room for it in the temporary folder,
  // for one), its picture could not be decoded, no player took its file, or its video stopped
  // making progress; `reason` tells why. The screen keeps what it shows and the show goes on.
  virtual void itemSkipped(std::int32_t /*index*/, const std::string& /*reason*/) {}
  // Writing into the temporary folder failed (it is full, a file does not fit, it cannot be
  // written); reported once a run.
  virtual void tempFolderFailed(const std::string& /*reason*/) {}
  virtual void enterSoundStarted(std::int32_t /*index*/) {}
  virtual void melodyStarted(std::int32_t /*index*/) {}
  virtual void linkOpened(const std::string& /*url*/) {}
  virtual void wallpaperSet(const std::filesystem::path& /*file*/, bool /*desktopUpdated*/) {}
  virtual void presentationToolbar(bool /*visible*/) {}
  // The exit banner went on screen at this place (screen coordinates).
  virtual void exitBannerShown(const Rect& /*window*/) {}
  // The main window closed; the run is over.
  virtual void saverFinished() {}
};

}  // namespace glimmer
