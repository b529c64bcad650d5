#pragma once

#include <optional>
#include <string_view>

#include "core/app/saver_services.h"

namespace glimmer {

class TSSWindow;

// The platform facilities a front end brings, named one by one. A front end without an event
// listener of its own leaves `events` empty and the main window reports to no one.
struct FrontEndServices {
  SaverWindow& window;
  TimerFactory& timers;
  UiDispatcher& ui;
  TickClock& clock;
  MessageBoxes& messages;
  SettingsStore& settings;
  DesktopCapture& desktop;
  Shell& shell;
  DesktopWallpaper& wallpaper;
  SaverEvents* events = nullptr;
};

// The main window's services from a front end's facilities.
SaverServices buildSaverServices(const FrontEndServices& frontEnd);

// A toolbar action by its name on the toolbar ("Play", "Pause", "Back", "Next", "Close").
std::optional<PresAction> presActionNamed(std::string_view name);

// The main window's step for a toolbar action.
void RunPresAction(TSSWindow& saver, PresAction action);

// A request from outside to end the run (a termination signal), at a moment between two steps:
// closes the window when no transition draws and returns true. Otherwise the transition is told
// to stop without its last frame, as when input ends the saver, and the caller asks again once
// it has gone.
bool closeUnlessTransitionRuns(TSSWindow& saver);

}  // namespace glimmer
