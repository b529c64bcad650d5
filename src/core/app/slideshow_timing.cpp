#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/app/saver_main.h"
#include "core/package/item_kind.h"
#include "core/transitions/transition_control.h"

namespace glimmer {
namespace {

// Seconds from the package or the settings apply as stored, but a product beyond the timer's
// range must not wrap into a short or negative interval.
std::uint32_t secondsToInterval(std::int32_t seconds) {
  const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TSSWindow::ChooseNextCounter() {
  if (!sequencer_) return;
  // A lone repeating item is repainted without a transition from now on.
  if (sequencer_->ChooseNextCounter()) package_->strings.EffectSet.clear();
}

std::uint32_t TSSWindow::itemIntervalMs() const {
  std::uint32_t interval = secondsToInterval(package_->trailer.Seconds);
  const std::int32_t current = composer_->CurrentItemIndex;
  if (current >= 0 && current < itemCount()) {
    const std::int32_t itemSeconds = package_->items[static_cast<std::size_t>(current)].ItemSeconds;
    if (itemSeconds > 0) interval = secondsToInterval(itemSeconds);
  }
  return interval;
}

void TSSWindow::setTimerIntervalForItem() {
  Timer_->setInterval(itemIntervalMs());
}

bool TSSWindow::loneFlashItem() const {
  return itemCount() == 1 &&
         itemKindFromExtension(package_->items.front().Extension) == ItemKind::FlashMovie;
}

void TSSWindow::TimerTimer() {
  if (transitions_.TransAbort.load()) {
    FinishScreenSaver(true);
    return;
  }
  Timer_->setEnabled(false);
  StopGif();
  if (FlashShowing) {
    CloseAndStopFlash();
    Image32_.Repaint();
    if (SecondMonitorOn) mirrorImage_.Repaint();
  }
  if (PreviewMode) {
    LoadPreviewImage();
    return;
  }
  LoadImage(sequencer_->ItemCounter, false);
  ChooseNextCounter();
  setTimerIntervalForItem();
  const bool paused = PresentationMode && !PresentationPlaying;
  const bool held = itemCount() < 2 || VideoPlaying || transitions_.TransRunning.load() || paused;
  // A lone Flash item is restarted after its time.
  Timer_->setEnabled(!held || loneFlashItem());
}

void TSSWindow::RestartTimer() {
  services_.events.transitionEnded();
  if (closed_) return;
  if (!PresentationMode || PresentationPlaying) Timer_->setEnabled(true);
  if (transitions_.TransAbort.load()) {
    FinishScreenSaver(true);
    DisplayExitBanner();
  } else {
    AnimateGif();
  }
}

}  // namespace glimmer
