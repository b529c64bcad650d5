#include "core/app/window/slideshow_clock.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/package/item_kind.h"

namespace glimmer {
namespace {

constexpr std::uint32_t FirstIntervalMs = 5000;

// Seconds from the package or the settings apply as stored, but a product beyond the timer's
// range must not wrap into a short or negative interval.
std::uint32_t secondsToInterval(std::int32_t seconds) {
  const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

int itemCountOf(const SaverPackage& package) {
  return static_cast<int>(package.items.size());
}

}  // namespace

SlideshowClock::SlideshowClock(TimerFactory& timers, SaverEvents& events,
                               std::function<void()> onTick)
    : Timer_(std::make_unique<SaverTimer>(timers.createTimer(std::move(onTick)))) {
  Timer_->setInterval(FirstIntervalMs);
  Timer_->onArmed = [&events](std::uint32_t interval) { events.timerArmed(interval); };
}

std::uint32_t SlideshowClock::itemIntervalMs(const SaverPackage& package,
                                             std::int32_t currentItem) {
  std::uint32_t interval = secondsToInterval(package.trailer.Seconds);
  if (currentItem >= 0 && currentItem < itemCountOf(package)) {
    const std::int32_t itemSeconds =
        package.items[static_cast<std::size_t>(currentItem)].ItemSeconds;
    if (itemSeconds > 0) interval = secondsToInterval(itemSeconds);
  }
  return interval;
}

bool SlideshowClock::loneFlashItem(const SaverPackage& package) {
  return itemCountOf(package) == 1 &&
         itemKindFromExtension(package.items.front().Extension) == ItemKind::FlashMovie;
}

// A desktop start has only put the desktop on screen, so its first tick must come even for a
// lone item; that tick then applies the one-item rule.
void SlideshowClock::armAtStart(const SaverPackage& package, const SlideshowMoment& moment) {
  const bool desktopStart = package.trailer.DesktopStart;
  const int count = itemCountOf(package);
  bool enabled = count > 0 && !moment.videoPlaying;
  if (enabled) {
    Timer_->setInterval(desktopStart ? 1 : itemIntervalMs(package, moment.currentItem));
    if (count == 1 && !desktopStart) enabled = loneFlashItem(package);
  }
  if (moment.paused) enabled = false;
  Timer_->setEnabled(enabled);
}

void SlideshowClock::setIntervalForItem(const SaverPackage& package, std::int32_t currentItem) {
  Timer_->setInterval(itemIntervalMs(package, currentItem));
}

void SlideshowClock::enableUnlessHeld(const SaverPackage& package, const SlideshowMoment& moment) {
  const bool held =
      itemCountOf(package) < 2 || moment.videoPlaying || moment.transitionRunning || moment.paused;
  Timer_->setEnabled(!held || loneFlashItem(package));
}

void SlideshowClock::resumeAfterTransition(bool paused) {
  if (!paused) Timer_->setEnabled(true);
}

void SlideshowClock::retrySoon() {
  Timer_->setInterval(RetryIntervalMs);
  Timer_->setEnabled(true);
}

void SlideshowClock::tickSoon() {
  Timer_->setInterval(1);
  Timer_->setEnabled(true);
}

}  // namespace glimmer
