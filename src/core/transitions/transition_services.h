#pragma once

#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {

// Runs the frames of effect effectNo (1 to 120). The program uses RunEffect (effect_registry.h);
// tests put their own families in its place.
using EffectRunner = void (*)(TransitionFrames& frames, int effectNo);

// What a transition runs on, beside the window surface it paints: the owner's UI thread and
// clock, the owner's transition control and the effect families.
struct TransitionServices {
  UiDispatcher& ui;
  TickClock& clock;
  TransitionControl& control;
  EffectRunner runEffect;
};

}  // namespace glimmer
