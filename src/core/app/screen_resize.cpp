#include "core/app/saver_main.h"

namespace glimmer {

void TSSWindow::ScreenResized() {
  if (closed_ || !SaverActive_) return;
  const Size screen = services_.window.clientSize();
  if (screen.width <= 0 || screen.height <= 0 || screen == presenter_.image().size) return;
  presenter_.attachImage(screen, services_.window.imageSurface());
  if (PreviewMode_) {
    LoadPreviewImage();
    return;
  }
  if (!package_ || !composer_) return;
  try {
    readBackground();
  } catch (const std::exception&) {
    // The background stays as it was built; the items are placed for the new size all the same.
  }
  relayoutPending_ = true;
  relayOut();
}

// The item on screen is composed again for the new size and painted at once, without its enter
// sound and without a transition. A movie keeps playing where it is; the next item is laid out
// for the new size.
void TSSWindow::relayOut() {
  if (!relayoutPending_ || closed_ || presenter_.transitionRunning()) return;
  relayoutPending_ = false;
  if (players_.VideoPlaying() || players_.FlashShowing()) return;
  const std::int32_t index = composer_->CurrentItemIndex;
  if (index < 0) return;
  StopGif();
  ComposedItem composed = composeForScreen(index, true);
  if (!composed.composed || composed.kind == ItemKind::FlashMovie ||
      composed.kind == ItemKind::Video)
    return;
  loadGifOf(composed);
  presenter_.showRelaidOut(composed, *composer_);
}

}  // namespace glimmer
