/*
 * Looks a raw message number up in a fixed list and builds an input event from the match, or gives
 * nothing when the list lacks it.
 */
#include "win32/input_translation.h"

#include <array>

namespace glimmer {
namespace {

// A key message added here also has to be added to isKey, or its event would carry key 0.
constexpr std::array FilteredMessages{
    WindowMessage::KeyDown,         WindowMessage::KeyUp,
    WindowMessage::SysKeyDown,      WindowMessage::SysKeyUp,
    WindowMessage::MouseMove,       WindowMessage::LeftButtonDown,
    WindowMessage::RightButtonDown, WindowMessage::MiddleButtonDown,
};

// Mouse messages hold button and modifier flags in wParam, which must not pass for a key code.
bool isKey(WindowMessage message) {
  return message == WindowMessage::KeyDown || message == WindowMessage::KeyUp ||
         message == WindowMessage::SysKeyDown || message == WindowMessage::SysKeyUp;
}

}  // namespace

std::optional<InputEvent> inputEventFromMessage(std::uint32_t message, std::uint64_t wParam,
                                                Point cursor) {
  for (const WindowMessage filtered : FilteredMessages) {
    if (static_cast<std::uint32_t>(filtered) != message) continue;
    // Windows numbers its messages the way the filter does: only the key code is to be taken.
    const std::uint32_t key = isKey(filtered) ? static_cast<std::uint32_t>(wParam & 0xFFu) : 0;
    return InputEvent{filtered, cursor, key};
  }
  return std::nullopt;
}

}  // namespace glimmer
