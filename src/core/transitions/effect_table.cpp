#include "core/transitions/effect_table.h"

#include <array>

namespace glimmer {
namespace {

struct FamilyRange {
  int first;
  int last;
  EffectFamily family;
  int base;  // subtracted from the effect number to give the sub-index
};

constexpr std::array<FamilyRange, 12> kFamilyRanges{{
    {1, 22, EffectFamily::Slides, 0},
    {23, 64, EffectFamily::Unfolds, 22},
    {65, 68, EffectFamily::LineDrop, 64},
    {69, 69, EffectFamily::BoxOut, 69},
    {70, 70, EffectFamily::BoxIn, 70},
    {71, 76, EffectFamily::Ellipses, 70},
    {77, 95, EffectFamily::Shapes, 76},
    {96, 100, EffectFamily::RandomPatterns, 95},
    {101, 102, EffectFamily::Sweeps, 100},
    {103, 114, EffectFamily::Zooms, 102},
    {115, 116, EffectFamily::Fades, 114},
    {117, 120, EffectFamily::FadeUnfolds, 116},
}};

}  // namespace

FamilyCall familyForEffect(int effectNo) {
  for (const FamilyRange& range : kFamilyRanges) {
    if (effectNo >= range.first && effectNo <= range.last) {
      return {range.family, effectNo - range.base};
    }
  }
  return {};
}

}  // namespace glimmer
