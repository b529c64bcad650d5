#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/events/saver_events.h"
#include "core/package/saver_package.h"
#include "core/platform/saver_timer.h"

namespace glimmer {

// What the slideshow timer's rules look at besides the package.
struct SlideshowMoment {
  // The item whose time is counted (the composer's current item), -1 for none.
  std::int32_t currentItem = -1;
  bool videoPlaying = false;
  bool transitionRunning = false;
  // A presentation stopped with the toolbar's Pause.
  bool paused = false;
};

// The slideshow timer and its rules: how long an item stays, when the timer is armed, held or
// restarted. The tick itself is the main window's step.
class SlideshowClock {
 public:
  SlideshowClock(TimerFactory& timers, SaverEvents& events, std::function<void()> onTick);

  const SaverTimer& timer() const { return *Timer_; }

  // The first arming of a run, decided whole before the timer is switched so it counts once.
  // `runSeconds`, here and below: the current item's time for this showing when it is not its
  // record's (see FlashItem::runSeconds).
  void armAtStart(const SaverPackage& package, const SlideshowMoment& moment,
                  std::optional<std::int32_t> runSeconds = std::nullopt);
  void setIntervalForItem(const SaverPackage& package, std::int32_t currentItem,
                          std::optional<std::int32_t> runSeconds = std::nullopt);
  // After an item went on screen: the timer waits while a transition, a video or a pause holds
  // the show, and a lone item is not repeated.
  void enableUnlessHeld(const SaverPackage& package, const SlideshowMoment& moment);
  // A transition ended: the count goes on unless the presentation is paused.
  void resumeAfterTransition(bool paused);
  // The next tick as soon as possible (toolbar steps).
  void tickSoon() { tickAfter(1); }
  void tickAfter(std::uint32_t intervalMs);
  // Ticks again shortly, to ask once more for an item that was not ready.
  void retrySoon() { tickAfter(RetryIntervalMs); }
  static constexpr std::uint32_t RetryIntervalMs = 50;
  void stop() { Timer_->setEnabled(false); }
  void start() { Timer_->setEnabled(true); }

  static std::uint32_t itemIntervalMs(const SaverPackage& package, std::int32_t currentItem,
                                      std::optional<std::int32_t> runSeconds = std::nullopt);
  // A Flash movie as the package's only item is restarted after its time.
  static bool loneFlashItem(const SaverPackage& package);

 private:
  std::unique_ptr<SaverTimer> Timer_;
};

}  // namespace glimmer
