#include "core/app/saver_main.h"

namespace glimmer {

void TSSWindow::ChooseNextCounter() {
  if (!sequencer_) return;
  // A lone repeating item is repainted without a transition from now on.
  if (sequencer_->ChooseNextCounter()) package_->strings.EffectSet.clear();
  // The next item is known from here on; its picture is prepared while this one shows, once
  // this one's transition is over: a worker beside the transition would take its processor and
  // add its pictures to the transition's at the most memory-hungry moment of the show.
  if (composer_ && !PreviewMode_) {
    if (presenter_.transitions().TransRunning.load()) {
      nextItemPending_ = true;
    } else {
      prepareNextItem();
    }
    // A Flash player that is slow to start begins while the item before the movie shows, and
    // only then: a show that never reaches a movie never starts one.
    if (isFlashItem(sequencer_->ItemCounter)) players_.warmUpFlash();
  }
}

void TSSWindow::TimerTimer() {
  if (presenter_.transitions().TransAbort.load()) {
    FinishScreenSaver(true);
    return;
  }
  clock_.stop();
  StopGif();
  if (players_.FlashShowing()) {
    players_.CloseAndStopFlash();
    presenter_.repaint();
  }
  if (PreviewMode_) {
    LoadPreviewImage();
    return;
  }
  LoadImage(sequencer_->ItemCounter, false);
  tellTempFolderTrouble();
  if (itemDeferred_) {
    clock_.retrySoon();
    return;
  }
  ChooseNextCounter();
  clock_.setIntervalForItem(*package_, composer_->CurrentItemIndex, players_.flashRunSeconds());
  clock_.enableUnlessHeld(*package_, slideshowMoment());
}

void TSSWindow::prepareNextItem() {
  nextItemPending_ = false;
  const Size screen = services_.window.clientSize();
  composer_->decodeAhead(sequencer_->ItemCounter, screen.width, screen.height);
}

void TSSWindow::RestartTimer() {
  services_.events.transitionEnded();
  if (closed_) return;
  clock_.resumeAfterTransition(presentationPaused());
  if (presenter_.transitions().TransAbort.load()) {
    FinishScreenSaver(true);
    DisplayExitBanner();
  } else {
    players_.AnimateGif();
    relayOut();
    if (nextItemPending_ && composer_ && sequencer_) prepareNextItem();
  }
}

}  // namespace glimmer
