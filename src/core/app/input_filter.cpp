#include "core/app/input_filter.h"

#include <cstdlib>

namespace glimmer {

namespace {

bool isKeyMessage(WindowMessage message) {
  return message == WindowMessage::KeyDown || message == WindowMessage::KeyUp ||
         message == WindowMessage::SysKeyDown || message == WindowMessage::SysKeyUp;
}

bool isButtonOrActivation(WindowMessage message) {
  switch (message) {
    case WindowMessage::Activate:
    case WindowMessage::ActivateApp:
    case WindowMessage::NcActivate:
    case WindowMessage::LeftButtonDown:
    case WindowMessage::RightButtonDown:
    case WindowMessage::MiddleButtonDown:
      return true;
    default:
      return false;
  }
}

bool insidePanel(const Rect& panel, Point cursor) {
  return cursor.x >= panel.left && cursor.x < panel.right && cursor.y >= panel.top &&
         cursor.y < panel.bottom;
}

void decideMouseMove(const InputEvent& event, const InputFilterState& state,
                     InputDecision& decision) {
  bool moved = cursorMoved(state.reference, event.cursor);
  if (state.PresentationMode && moved) {
    decision.moveReference = true;
    decision.showToolbar = true;
    decision.showCursor = true;
  }
  if (state.exit.ExitMouseMove) {
    decision.end = moved;
  } else if (moved) {
    decision.showCursor = true;
  }
}

bool endsSaver(const InputEvent& event, const ExitSettings& exit) {
  if (isKeyMessage(event.message) && exit.ExitKeyboard) return true;
  if (isButtonOrActivation(event.message) && exit.ExitMouseButton) return true;
  return exit.ExitESC && event.message == WindowMessage::KeyDown && event.key == VkEscape;
}

void decideOtherMessage(const InputEvent& event, const InputFilterState& state,
                        InputDecision& decision) {
  if (state.PresentationMode && event.message == WindowMessage::LeftButtonDown &&
      !insidePanel(state.presPanel, event.cursor)) {
    decision.presentationNext = true;
  }
  decision.end = endsSaver(event, state.exit);
}

void decideSpecialKeys(const InputEvent& event, const InputFilterState& state,
                       InputDecision& decision) {
  if (!decision.end) return;
  bool keyDown = event.message == WindowMessage::KeyDown;
  if (keyDown && event.key == VkF1) {
    decision.useF1Url = state.hasF1Url;
  } else if (keyDown && event.key == VkF2 && state.AllowWallpaperKey) {
    decision.setWallpaper = true;
    decision.end = false;
  } else if (event.message == WindowMessage::KeyUp && event.key == VkF2 &&
             state.AllowWallpaperKey) {
    // Releasing the wallpaper key must not end the saver that its press kept running.
    decision.end = false;
  }
}

}  // namespace

bool cursorMoved(Point reference, Point cursor) {
  auto distance = [](int a, int b) { return std::llabs(static_cast<long long>(a) - b); };
  return distance(cursor.x, reference.x) > MouseMoveThreshold ||
         distance(cursor.y, reference.y) > MouseMoveThreshold;
}

InputDecision DeactivateScrSaver(const InputEvent& event, const InputFilterState& state) {
  InputDecision decision;
  if (state.HookSuspended) {
    decision.callFinish = false;
    return decision;
  }
  if (event.message == WindowMessage::MouseMove) {
    decideMouseMove(event, state, decision);
  } else {
    decideOtherMessage(event, state, decision);
  }
  decideSpecialKeys(event, state, decision);
  return decision;
}

}  // namespace glimmer
