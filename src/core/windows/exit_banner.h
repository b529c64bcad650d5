#pragma once

#include <functional>
#include <string>

#include "core/events/saver_events.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"
#include "core/platform/shell.h"

namespace glimmer {

// The close mark: a 21-pixel square that keeps 9 pixels to the window's right edge and 8 to its
// top, whatever size the picture gives the window.
inline constexpr int ExitCloseMarkSize = 21;
inline constexpr int ExitCloseMarkRightMargin = 9;
inline constexpr int ExitCloseMarkTopMargin = 8;

struct ExitBannerGeometry {
  // On the screen: the picture's size, centred on the primary screen (negative where the
  // picture is larger than the screen).
  Rect window;
  // In the window's own coordinates.
  Rect closeMark;
  bool operator==(const ExitBannerGeometry&) const = default;
};
ExitBannerGeometry exitBannerGeometry(Size picture, Size screen);

// The clicks of the exit banner window. A click on the picture opens the banner's link, when it
// has one, and then closes the window; the close mark only closes it.
class ExitBannerClicks {
 public:
  ExitBannerClicks(Shell& shell, SaverEvents& events, std::string link)
      : shell_(shell), events_(events), link_(std::move(link)) {}

  // The window binds its own close here before it is shown.
  void setCloseWindow(std::function<void()> closeWindow) { closeWindow_ = std::move(closeWindow); }
  // The pointer over the picture is the hand only when a click leads somewhere.
  bool handCursor() const { return !link_.empty(); }

  void imgBannerClick();
  void CloseClick();

 private:
  void close();

  Shell& shell_;
  SaverEvents& events_;
  std::string link_;
  std::function<void()> closeWindow_;
};

}  // namespace glimmer
