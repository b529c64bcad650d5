#pragma once

#include <cstdint>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/platform/saver_timer.h"
#include "core/platform/window_surface.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_services.h"

namespace glimmer {

// What the effect preview runs on: the dialog's UI thread, clock and timers, and the effects.
struct EffectPreviewServices {
  UiDispatcher& ui;
  TickClock& clock;
  TimerFactory& timers;
  EffectRunner runEffect;
};

// The live preview of the Effects tab: a click in the effect list asks for the selected effect,
// and the preview timer plays it in ImgPreviewTrans through the transition engine, alternating
// between the two sample pictures. It has its own transition control, so it never stops, and is
// never stopped by, the slideshow's transitions. Runs on the UI thread.
class EffectPreview {
 public:
  static constexpr std::uint32_t tmrPreviewTransIntervalMs = 200;
  static constexpr int PreviewSteps = 32;
  static constexpr int PreviewFrameDelay = 10;

  EffectPreview(const EffectPreviewServices& services, WindowSurface& ImgPreviewTrans);
  // Stops the timer and a running preview, and waits until its thread object is gone.
  ~EffectPreview();
  EffectPreview(const EffectPreview&) = delete;
  EffectPreview& operator=(const EffectPreview&) = delete;

  // The panel's preparation: the second sample picture on the preview, the timer running.
  void start();

  // The list's highlighted item (counted from 0), or none.
  void setSelectedIndex(std::optional<int> index) { selectedIndex_ = index; }
  // A click in the list (or a change of its highlighted item): a running preview is told to stop
  // (its last frame is still drawn), and the timer's next tick plays the highlighted effect.
  void lbEffectsClick();
  void tmrPreviewTransTimer();

  bool PreviewPending() const { return PreviewPending_; }
  bool PreviewSecond() const { return PreviewSecond_; }
  const SaverTimer& timer() const { return tmrPreviewTrans_; }
  const TransitionControl& transitionControl() const { return control_; }
  const Bitmap32& ImgPT1() const { return ImgPT1_; }
  const Bitmap32& ImgPT2() const { return ImgPT2_; }

 private:
  EffectPreviewServices services_;
  WindowSurface& ImgPreviewTrans_;
  Bitmap32 ImgPT1_;
  Bitmap32 ImgPT2_;
  TransitionControl control_;
  SaverTimer tmrPreviewTrans_;
  std::optional<int> selectedIndex_;
  bool PreviewPending_ = false;
  bool PreviewSecond_ = false;
};

}  // namespace glimmer
