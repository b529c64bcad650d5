#pragma once

#include "core/system/termination_signals.h"

namespace glimmer {

// A front end's whole run: termination signals close it at the next event, the start in its
// order, then the event loop until the main window is destroyed. The exit status: the failed
// start's, else 0.
template <class FrontEnd>
int runToTheEnd(FrontEnd& frontEnd, const TerminationSignals* stopSignals) {
  if (stopSignals != nullptr) frontEnd.closeOnTermination(*stopSignals);
  if (!frontEnd.start()) return frontEnd.failedStartStatus();
  frontEnd.runUntilClosed();
  return 0;
}

}  // namespace glimmer
