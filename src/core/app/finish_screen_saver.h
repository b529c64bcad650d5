#pragma once

#include "core/transitions/transition_control.h"

namespace glimmer {

// The steps of ending the saver that belong to the main window and its players.
class FinishActions {
 public:
  virtual ~FinishActions() = default;

  // Suspend: the input filter ignores everything and the slideshow timer stops; Resume undoes it.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // The host's screen-saver password check; true when no host remains or no password is needed.
  virtual bool passwordAccepted() = 0;

  virtual void StopGif() = 0;
  // Switch off the end notification, close the player, delete its file when it has one.
  virtual void stopVideo() = 0;
  // As stopVideo; the file is deleted only when it comes from the built-in playlist.
  virtual void stopMusic() = 0;
  virtual void stopEnterSound() = 0;

  virtual void closeMainWindow() = 0;
};

enum class FinishOutcome {
  KeepRunning,
  // Media stopped and the running transition asked to stop without its last frame; the next
  // FinishScreenSaver(true) checks the password and closes.
  ClosePending,
  Closed,
};

// Ends the saver when `end` is set and the password check (if any) passes. While a transition
// draws, the window is never closed under it: the transition is told to stop instead.
FinishOutcome FinishScreenSaver(bool end, TransitionControl& transitions, FinishActions& actions);

}  // namespace glimmer
