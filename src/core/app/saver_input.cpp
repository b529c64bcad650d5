#include "core/app/saver_main.h"

namespace glimmer {

InputFilterState TSSWindow::filterState() const {
  InputFilterState state;
  state.HookSuspended = HookSuspended;
  state.PresentationMode = PresentationMode;
  if (package_) {
    const TPackageTrailer& trailer = package_->trailer;
    state.exit = {trailer.ExitMouseMove, trailer.ExitMouseButton, trailer.ExitKeyboard,
                  trailer.ExitESC};
    state.AllowWallpaperKey = trailer.AllowWallpaperKey;
    state.hasF1Url = !package_->strings.F1Url.empty();
  }
  state.reference = referencePoint;
  state.presPanel = presPanelBounds();
  return state;
}

void TSSWindow::DeactivateScrSaver(const InputEvent& event) {
  if (!filterInstalled_ || closed_) return;
  applyInputDecision(glimmer::DeactivateScrSaver(event, filterState()), event);
}

void TSSWindow::applyInputDecision(const InputDecision& decision, const InputEvent& event) {
  if (!decision.callFinish) return;
  if (decision.moveReference) referencePoint = event.cursor;
  if (decision.showToolbar) showPresPanel();
  if (decision.showCursor) SetCursorVisible(true);
  if (decision.presentationNext) ActNextExecute();
  if (decision.useF1Url) ExitUrl = package_->strings.F1Url;
  if (decision.setWallpaper) SetCurrentImageAsWallpaper();
  FinishScreenSaver(decision.end);
}

}  // namespace glimmer
