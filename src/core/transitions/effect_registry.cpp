#include "core/transitions/effect_registry.h"

#include <array>

#include "core/transitions/effects/random_patterns/run_random_patterns.h"
#include "core/transitions/effects/slides/run_slides.h"
#include "core/transitions/effects/sweeps/run_sweeps.h"
#include "core/transitions/effects/unfolds/run_unfolds.h"

namespace glimmer {
namespace {

constexpr std::array kFamilies{
    EffectFamily{1, 22, "Slides", RunSlides},
    EffectFamily{23, 64, "Unfolds and lines", RunUnfolds},
    EffectFamily{65, 68, "Line drops", nullptr},
    EffectFamily{69, 69, "Box out", nullptr},
    EffectFamily{70, 70, "Box in", nullptr},
    EffectFamily{71, 76, "Ellipses", nullptr},
    EffectFamily{77, 95, "Shapes", nullptr},
    EffectFamily{96, 100, "Random patterns", RunRandomPatterns},
    EffectFamily{101, 102, "Sweeps", RunSweeps},
    EffectFamily{103, 114, "Zooms", nullptr},
    EffectFamily{115, 116, "Fades", nullptr},
    EffectFamily{117, 120, "Fade unfolds", nullptr},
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
