#include "core/transitions/effect_registry.h"

#include <array>

#include "core/transitions/effects/boxes/run_box_in.h"
#include "core/transitions/effects/boxes/run_box_out.h"
#include "core/transitions/effects/ellipses/run_ellipses.h"
#include "core/transitions/effects/fade_unfolds/run_fade_unfolds.h"
#include "core/transitions/effects/fades/run_fades.h"
#include "core/transitions/effects/line_drops/run_line_drop.h"
#include "core/transitions/effects/random_patterns/run_random_patterns.h"
#include "core/transitions/effects/shapes/run_shapes.h"
#include "core/transitions/effects/slides/run_slides.h"
#include "core/transitions/effects/sweeps/run_sweeps.h"
#include "core/transitions/effects/unfolds/run_unfolds.h"
#include "core/transitions/effects/zooms/run_zooms.h"

namespace glimmer {
namespace {

constexpr std::array kFamilies{
    EffectFamily{1, 22, "Slides", RunSlides},
    EffectFamily{23, 64, "Unfolds and lines", RunUnfolds},
    EffectFamily{65, 68, "Line drops", RunLineDrop},
    EffectFamily{69, 69, "Box out", RunBoxOut},
    EffectFamily{70, 70, "Box in", RunBoxIn},
    EffectFamily{71, 76, "Ellipses", RunEllipses},
    EffectFamily{77, 95, "Shapes", RunShapes},
    EffectFamily{96, 100, "Random patterns", RunRandomPatterns},
    EffectFamily{101, 102, "Sweeps", RunSweeps},
    EffectFamily{103, 114, "Zooms", RunZooms},
    EffectFamily{115, 116, "Fades", RunFades},
    EffectFamily{117, 120, "Fade unfolds", RunFadeUnfolds},
};

constexpr bool rowsCoverEveryEffectInOrder() {
  int next = 1;
  for (const EffectFamily& family : kFamilies) {
    if (family.first != next || family.last < family.first) return false;
    next = family.last + 1;
  }
  return next == kEffectCount + 1;
}
static_assert(rowsCoverEveryEffectInOrder());

}  // namespace

std::span<const EffectFamily> effectFamilies() {
  return kFamilies;
}

const EffectFamily* familyForEffect(int effectNo) {
  for (const EffectFamily& family : kFamilies) {
    if (family.contains(effectNo)) return &family;
  }
  return nullptr;
}

void RunEffect(TransitionFrames& frames, int effectNo) {
  const EffectFamily* family = familyForEffect(effectNo);
  if (family != nullptr && family->run != nullptr) family->run(frames, family->subIndex(effectNo));
}

}  // namespace glimmer
