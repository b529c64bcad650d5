#pragma once

#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {

// Runs the frames of effect effectNo (1 to 120). The program uses RunEffect (effect_dispatch.h);
// tests put their own families in its place.
using EffectRunner = void (*)(TransitionFrames& frames, int effectNo);

// The process-wide facilities a transition runs on, beside the window surface it paints.
struct TransitionServices {
  UiDispatcher& ui;
  TickClock& clock;
  EffectRunner runEffect;
};

}  // namespace glimmer
