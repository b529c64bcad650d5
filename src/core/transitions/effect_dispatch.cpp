#include "core/transitions/effect_dispatch.h"

#include "core/transitions/effect_families.h"

namespace glimmer {

FamilyOperation familyOperation(EffectFamily family) {
  switch (family) {
    case EffectFamily::None:
      return nullptr;
    case EffectFamily::Slides:
      return RunSlides;
    case EffectFamily::Unfolds:
      return RunUnfolds;
    case EffectFamily::LineDrop:
      return RunLineDrop;
    case EffectFamily::BoxOut:
      return RunBoxOut;
    case EffectFamily::BoxIn:
      return RunBoxIn;
    case EffectFamily::Ellipses:
      return RunEllipses;
    case EffectFamily::Shapes:
      return RunShapes;
    case EffectFamily::RandomPatterns:
      return RunRandomPatterns;
    case EffectFamily::Sweeps:
      return RunSweeps;
    case EffectFamily::Zooms:
      return RunZooms;
    case EffectFamily::Fades:
      return RunFades;
    case EffectFamily::FadeUnfolds:
      return RunFadeUnfolds;
  }
  return nullptr;
}

void RunEffect(TransitionFrames& frames, int effectNo) {
  const FamilyCall call = familyForEffect(effectNo);
  if (const FamilyOperation operation = familyOperation(call.family)) {
    operation(frames, call.subIndex);
  }
}

}  // namespace glimmer
