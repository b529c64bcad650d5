#pragma once

#include <cstdint>

#include "core/graphics/rect.h"

namespace glimmer {

// The messages the input filter tells apart, by their Windows numbers; front ends translate their
// own events into these. Anything else is Other.
enum class WindowMessage : std::uint32_t {
  Other = 0,
  Activate = 0x0006,
  ActivateApp = 0x001C,
  NcActivate = 0x0086,
  KeyDown = 0x0100,
  KeyUp = 0x0101,
  SysKeyDown = 0x0104,
  SysKeyUp = 0x0105,
  MouseMove = 0x0200,
  LeftButtonDown = 0x0201,
  RightButtonDown = 0x0204,
  MiddleButtonDown = 0x0207,
};

// Virtual key codes with a meaning of their own to the filter.
inline constexpr std::uint32_t VkEscape = 0x1B;
inline constexpr std::uint32_t VkF1 = 0x70;
inline constexpr std::uint32_t VkF2 = 0x71;

// The cursor must leave the reference point by more than this on either axis to count as moved.
inline constexpr int MouseMoveThreshold = 5;

struct InputEvent {
  WindowMessage message = WindowMessage::Other;
  // Cursor position in screen coordinates when the message was taken from the queue.
  Point cursor;
  // Virtual key code of key messages.
  std::uint32_t key = 0;
};

// The four exit settings: which inputs end the saver.
struct ExitSettings {
  bool ExitMouseMove = false;
  bool ExitMouseButton = false;
  bool ExitKeyboard = false;
  bool ExitESC = false;
};

// What the filter needs to know about the run when a message arrives.
struct InputFilterState {
  bool HookSuspended = false;
  bool PresentationMode = false;
  ExitSettings exit;
  bool AllowWallpaperKey = false;
  bool hasF1Url = false;
  // Reference point of the movement test: the cursor when the window was shown, moved along with
  // the cursor in presentation mode.
  Point reference;
  // Bounds of the presentation toolbar PresPanel in screen coordinates.
  Rect presPanel;
};

// Everything one message asks for. The front end carries the actions out in this order: the new
// reference point, the toolbar, the cursor, "Next", the F1 link, the wallpaper, and finally
// FinishScreenSaver(end) when callFinish is set.
struct InputDecision {
  // False only while the filter is suspended: the message is not looked at at all.
  bool callFinish = true;
  bool end = false;
  // Presentation: remember the cursor as the new reference point.
  bool moveReference = false;
  // Presentation: show PresPanel and (re)arm its 5000 ms hide timer.
  bool showToolbar = false;
  bool showCursor = false;
  // Presentation: a left click outside the toolbar steps forward (action "Next").
  bool presentationNext = false;
  // The saver ends with F1: the F1 link replaces the exit link.
  bool useF1Url = false;
  bool setWallpaper = false;

  bool operator==(const InputDecision&) const = default;
};

// Whether the cursor is more than the threshold away from the reference point on either axis.
bool cursorMoved(Point reference, Point cursor);

// The decision of the application-wide input filter for one message. Every message still goes on
// to normal processing; the filter never swallows one.
InputDecision DeactivateScrSaver(const InputEvent& event, const InputFilterState& state);

}  // namespace glimmer
