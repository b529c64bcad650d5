#include "core/transitions/effects/fades/run_fades.h"

#include <cstdint>

#include "core/graphics/bitmap_compose.h"
#include "core/graphics/bitmap_draw.h"
#include "core/transitions/effects/fades/fade_levels.h"

namespace glimmer {
namespace {

// The fades blend the thread's own copies of the pictures; their draw style goes back as it
// was afterwards, so nothing drawn from them later (the final copy included) sees it.
class BlendStyle {
 public:
  explicit BlendStyle(Bitmap32& picture)
      : picture_(picture), mode_(picture.drawMode), alpha_(picture.masterAlpha) {
    picture.drawMode = DrawMode::Blend;
    setAllAlphaOpaque(picture);  // only the master alpha counts
  }
  ~BlendStyle() {
    picture_.drawMode = mode_;
    picture_.masterAlpha = alpha_;
  }
  BlendStyle(const BlendStyle&) = delete;
  BlendStyle& operator=(const BlendStyle&) = delete;

 private:
  Bitmap32& picture_;
  DrawMode mode_;
  std::uint8_t alpha_;
};

// Each frame is the whole picture, composed straight into the window where it can be: two
// pictures read and the window written once.
void paintWhole(TransitionFrames& frames, const FrameComposer& compose) {
  frames.DstRect = frames.NewPicture.bounds();
  frames.paintComposed(compose);
}

void crossfade(TransitionFrames& frames) {
  const BlendStyle newStyle(frames.NewPicture);
  RunCounterLoop(frames, fadeLevelStep(frames.TransSteps), kLastFadeLevel,
                 fadeLevelStep(frames.TransSteps), [&frames](int v) {
                   frames.NewPicture.masterAlpha = static_cast<std::uint8_t>(v);
                   paintWhole(frames, [&frames](Bitmap32& pixels, const Rect& area) {
                     composeOver(pixels, area, frames.OldPicture, frames.NewPicture);
                   });
                 });
}

void fadeToBlack(TransitionFrames& frames) {
  const BlendStyle newStyle(frames.NewPicture);
  const BlendStyle oldStyle(frames.OldPicture);
  RunCounterLoop(frames, fadeLevelStep(frames.TransSteps), kLastFadeLevel,
                 fadeLevelStep(frames.TransSteps), [&frames](int v) {
                   const BlackFadeLayer layer = blackFadeLayer(v);
                   Bitmap32& shown = layer.showsNew ? frames.NewPicture : frames.OldPicture;
                   shown.masterAlpha = static_cast<std::uint8_t>(layer.masterAlpha);
                   // A master alpha of 0 draws nothing, leaving the frame black.
                   paintWhole(frames, [&shown](Bitmap32& pixels, const Rect& area) {
                     composeOverColor(pixels, area, 0, shown);
                   });
                 });
}

}  // namespace

void RunFades(TransitionFrames& frames, int subIndex) {
  if (subIndex == 1) crossfade(frames);
  if (subIndex == 2) fadeToBlack(frames);
}

}  // namespace glimmer
