#include "core/config/effect_preview.h"

#include "core/config/sample_pictures.h"
#include "core/transitions/start_transition.h"

namespace glimmer {

EffectPreview::EffectPreview(const EffectPreviewServices& services, WindowSurface& ImgPreviewTrans)
    : services_(services),
      ImgPreviewTrans_(ImgPreviewTrans),
      ImgPT1_(MakeImgPT1()),
      ImgPT2_(MakeImgPT2()),
      tmrPreviewTrans_(services.timers.createTimer([this] { tmrPreviewTransTimer(); })) {
  tmrPreviewTrans_.setInterval(tmrPreviewTransIntervalMs);
}

EffectPreview::~EffectPreview() {
  tmrPreviewTrans_.setEnabled(false);
  control_.TransAbort = true;
  // The thread object frees itself on the UI thread and still refers to this control until then.
  while (control_.LiveThreads.load() > 0) services_.ui.processMessages();
}

void EffectPreview::start() {
  ImgPreviewTrans_.copyRect(ImgPT2_.bounds(), ImgPT2_, ImgPT2_.bounds());
  tmrPreviewTrans_.setEnabled(true);
}

void EffectPreview::lbEffectsClick() {
  control_.TransAbort = true;
  PreviewPending_ = true;
}

void EffectPreview::tmrPreviewTransTimer() {
  if (control_.TransRunning.load() || !PreviewPending_) return;
  if (!selectedIndex_) return;
  PreviewPending_ = false;
  const TransitionServices transitions{services_.ui, services_.clock, control_,
                                       services_.runEffect};
  StartTransition(transitions, ImgPreviewTrans_, PreviewSecond_ ? ImgPT2_ : ImgPT1_,
                  *selectedIndex_ + 1, PreviewFrameDelay, PreviewSteps, false);
  PreviewSecond_ = !PreviewSecond_;
}

}  // namespace glimmer
