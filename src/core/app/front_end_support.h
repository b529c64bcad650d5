#pragma once

#include <optional>
#include <string_view>

#include "core/app/saver_services.h"

namespace glimmer {

class TSSWindow;

// The event listener of a front end that has none of its own: the main window reports to no one.
SaverEvents& silentSaverEvents();

// A toolbar action by its name on the toolbar ("Play", "Pause", "Back", "Next", "Close").
std::optional<PresAction> presActionNamed(std::string_view name);

// A toolbar button's English caption with its accelerator ("&Play", "P&ause", ...), the key its
// translation is looked up by.
std::string_view presActionCaption(PresAction action);

// The main window's step for a toolbar action.
void RunPresAction(TSSWindow& saver, PresAction action);

// A request from outside to end the run (a termination signal), at a moment between two steps:
// closes the window when no transition draws and returns true. Otherwise the transition is told
// to stop without its last frame, as when input ends the saver, and the caller asks again once
// it has gone.
bool closeUnlessTransitionRuns(TSSWindow& saver);

}  // namespace glimmer
