#include "core/app/front_end_support.h"

#include <array>
#include <utility>

#include "core/app/saver_main.h"

namespace glimmer {
namespace {

constexpr std::array<std::pair<std::string_view, PresAction>, 5> ActionNames{{
    {"Play", PresAction::Play},
    {"Pause", PresAction::Pause},
    {"Back", PresAction::Back},
    {"Next", PresAction::Next},
    {"Close", PresAction::Close},
}};

}  // namespace

SaverEvents& silentSaverEvents() {
  static SaverEvents silent;
  return silent;
}

std::optional<PresAction> presActionNamed(std::string_view name) {
  for (const auto& [actionName, action] : ActionNames)
    if (actionName == name) return action;
  return std::nullopt;
}

std::string_view presActionCaption(PresAction action) {
  switch (action) {
    case PresAction::Play:
      return "&Play";
    case PresAction::Pause:
      return "P&ause";
    case PresAction::Back:
      return "&Back";
    case PresAction::Next:
      return "&Next";
    case PresAction::Close:
      return "&Close";
  }
  return {};
}

void RunPresAction(TSSWindow& saver, PresAction action) {
  switch (action) {
    case PresAction::Play:
      saver.ActPlayExecute();
      break;
    case PresAction::Pause:
      saver.ActPauseExecute();
      break;
    case PresAction::Back:
      saver.ActBackExecute();
      break;
    case PresAction::Next:
      saver.ActNextExecute();
      break;
    case PresAction::Close:
      saver.ActCloseExecute();
      break;
  }
}

bool closeUnlessTransitionRuns(TSSWindow& saver) {
  if (!saver.transitionRunning()) {
    saver.Close();
    return true;
  }
  saver.stopTransitionForClose();
  return false;
}

}  // namespace glimmer
