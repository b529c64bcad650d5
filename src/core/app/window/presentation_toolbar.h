#pragma once

#include <functional>
#include <memory>

#include "core/app/saver_services.h"

namespace glimmer {

// The presentation's toolbar: where it sits, Play and Pause, and the timer that hides it again
// once the cursor has left it.
class PresentationToolbar {
 public:
  PresentationToolbar(const SaverServices& services, std::function<void()> onHideTimer);

  bool PresentationPlaying() const { return PresentationPlaying_; }

  void place();
  void show();
  // The hide timer's tick: hides the toolbar unless the cursor is on it. True when hidden.
  bool hideUnlessPointed();
  void stopHideTimer() { PresPanelHideTimer_->setEnabled(false); }
  // The toolbar's rectangle in screen coordinates.
  Rect bounds() const;

  void play();
  void pause();

 private:
  SaverServices services_;
  std::unique_ptr<SaverTimer> PresPanelHideTimer_;
  bool PresentationPlaying_ = true;
};

}  // namespace glimmer
