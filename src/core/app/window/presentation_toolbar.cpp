#include "core/app/window/presentation_toolbar.h"

#include <utility>

namespace glimmer {
namespace {

constexpr std::uint32_t PresPanelHideDelayMs = 5000;
constexpr int PresPanelBottomGap = 20;

bool insideBounds(Point point, const Rect& bounds) {
  return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top &&
         point.y < bounds.bottom;
}

}  // namespace

PresentationToolbar::PresentationToolbar(const SaverServices& services,
                                         std::function<void()> onHideTimer)
    : services_(services),
      PresPanelHideTimer_(
          std::make_unique<SaverTimer>(services_.timers.createTimer(std::move(onHideTimer)))) {}

void PresentationToolbar::place() {
  const Size screen = services_.window.clientSize();
  const Size panel = services_.window.presPanelSize();
  services_.window.placePresPanel(
      {(screen.width - panel.width) / 2, screen.height - panel.height - PresPanelBottomGap});
}

void PresentationToolbar::show() {
  services_.window.setPresPanelVisible(true);
  services_.events.presentationToolbar(true);
  PresPanelHideTimer_->setInterval(PresPanelHideDelayMs);
  PresPanelHideTimer_->setEnabled(true);
}

bool PresentationToolbar::hideUnlessPointed() {
  PresPanelHideTimer_->setEnabled(false);
  if (insideBounds(services_.window.cursorPosition(), bounds())) return false;
  services_.window.setPresPanelVisible(false);
  services_.events.presentationToolbar(false);
  return true;
}

Rect PresentationToolbar::bounds() const {
  const Size screen = services_.window.clientSize();
  const Size panel = services_.window.presPanelSize();
  const Point origin = services_.window.clientOrigin();
  const int left = origin.x + (screen.width - panel.width) / 2;
  const int top = origin.y + screen.height - panel.height - PresPanelBottomGap;
  return {left, top, left + panel.width, top + panel.height};
}

void PresentationToolbar::play() {
  PresentationPlaying_ = true;
  services_.window.setActionEnabled(PresAction::Play, false);
  services_.window.setActionEnabled(PresAction::Pause, true);
}

void PresentationToolbar::pause() {
  PresentationPlaying_ = false;
  services_.window.setActionEnabled(PresAction::Play, true);
  services_.window.setActionEnabled(PresAction::Pause, false);
}

}  // namespace glimmer
