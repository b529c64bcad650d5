#include "core/app/saver_main.h"

namespace glimmer {

InputFilterState TSSWindow::filterState() const {
  InputFilterState state;
  state.HookSuspended = HookSuspended_;
  state.PresentationMode = PresentationMode_;
  if (package_) {
    const TPackageTrailer& trailer = package_->trailer;
    state.exit = {trailer.ExitMouseMove, trailer.ExitMouseButton, trailer.ExitKeyboard,
                  trailer.ExitESC};
    state.AllowWallpaperKey = trailer.AllowWallpaperKey;
    state.hasF1Url = !package_->strings.F1Url.empty();
  }
  state.reference = referencePoint_;
  state.presPanel = toolbar_.bounds();
  return state;
}

void TSSWindow::DeactivateScrSaver(const InputEvent& event) {
  if (!filterInstalled_ || closed_) return;
  applyInputDecision(glimmer::DeactivateScrSaver(event, filterState()), event);
}

void TSSWindow::applyInputDecision(const InputDecision& decision, const InputEvent& event) {
  if (!decision.callFinish) return;
  if (decision.moveReference) referencePoint_ = event.cursor;
  if (decision.showToolbar) toolbar_.show();
  if (decision.showCursor) SetCursorVisible(true);
  if (decision.presentationNext) ActNextExecute();
  if (decision.useF1Url) ExitUrl_ = package_->strings.F1Url;
  if (decision.setWallpaper) SetCurrentImageAsWallpaper();
  FinishScreenSaver(decision.end);
}

}  // namespace glimmer
