#include "core/windows/exit_banner.h"

#include "core/windows/open_package_link.h"

namespace glimmer {

ExitBannerGeometry exitBannerGeometry(Size picture, Size screen) {
  // Integer halves truncate toward zero, also for a picture larger than the screen.
  const int left = (screen.width - picture.width) / 2;
  const int top = (screen.height - picture.height) / 2;
  const int markLeft = picture.width - ExitCloseMarkRightMargin - ExitCloseMarkSize;
  return {{left, top, left + picture.width, top + picture.height},
          {markLeft, ExitCloseMarkTopMargin, markLeft + ExitCloseMarkSize,
           ExitCloseMarkTopMargin + ExitCloseMarkSize}};
}

void ExitBannerClicks::imgBannerClick() {
  openPackageLink(shell_, events_, link_);
  close();
}

void ExitBannerClicks::CloseClick() {
  close();
}

void ExitBannerClicks::close() {
  if (closeWindow_) closeWindow_();
}

}  // namespace glimmer
