#pragma once

#include "core/graphics/bitmap32.h"
#include "core/platform/window_surface.h"
#include "core/transitions/trans_thread.h"
#include "core/transitions/transition_services.h"

namespace glimmer {

// Starts one transition, on the UI thread, from what target shows now to picture (placed at the
// top left of target; only that rectangle takes part). Effect 0 copies the picture at once on
// this thread and starts no thread. Steps below 1 count as 1. No reference to picture is kept.
//
// Returns the started thread (also in the control's CurrentTransThread), or null when none runs any
// more: for effect 0, with wait (which processes UI messages until the transition has ended), or
// when the thread could not be made (the picture is then copied at once). The caller may set the
// thread's OnTerminate before it next processes UI messages.
//
// At most one transition runs: a transition still running is skipped (ended with its final
// copy) and waited for before the new one starts.
TTransThread* StartTransition(const TransitionServices& services, WindowSurface& target,
                              const Bitmap32& picture, int effectNo, int frameDelay, int steps,
                              bool wait);

}  // namespace glimmer
