/*
 * Runs a table of Win32 messages through inputEventFromMessage and compares each result with the
 * expected event. Rows with an event check its message, key and cursor; rows with nullopt check
 * that the message yields nothing. The cursor is an argument of the call, so one fixed point
 * serves the whole table.
 */
#include "win32/input_translation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

namespace glimmer {
namespace {

struct Case {
  UINT message;
  WPARAM wParam;
  // Empty when the translation must return no event for the message.
  std::optional<InputEvent> expected;
};

// The queued messages the filter tells apart keep their number and key code; every other
// message (characters, releases of buttons, the wheel, timers, paints) is not shown to it.
TEST(InputTranslation, QueuedMessagesBecomeTheFiltersInput) {
  const Point cursor{17, 23};
  const Case cases[] = {
      {WM_KEYDOWN, VK_ESCAPE, InputEvent{WindowMessage::KeyDown, cursor, VkEscape}},
      {WM_KEYUP, 'A', InputEvent{WindowMessage::KeyUp, cursor, 'A'}},
      {WM_SYSKEYDOWN, VK_F10, InputEvent{WindowMessage::SysKeyDown, cursor, VK_F10}},
      {WM_SYSKEYUP, VK_MENU, InputEvent{WindowMessage::SysKeyUp, cursor, VK_MENU}},
      {WM_KEYDOWN, VK_F1, InputEvent{WindowMessage::KeyDown, cursor, VkF1}},
      {WM_MOUSEMOVE, MK_LBUTTON, InputEvent{WindowMessage::MouseMove, cursor, 0}},
      {WM_LBUTTONDOWN, MK_LBUTTON, InputEvent{WindowMessage::LeftButtonDown, cursor, 0}},
      {WM_RBUTTONDOWN, MK_RBUTTON, InputEvent{WindowMessage::RightButtonDown, cursor, 0}},
      {WM_MBUTTONDOWN, MK_MBUTTON, InputEvent{WindowMessage::MiddleButtonDown, cursor, 0}},
      {WM_CHAR, 'a', std::nullopt},
      {WM_LBUTTONUP, 0, std::nullopt},
      {WM_MOUSEWHEEL, 0, std::nullopt},
      {WM_TIMER, 1, std::nullopt},
      {WM_PAINT, 0, std::nullopt},
  };
  for (const Case& item : cases) {
    // For mouse rows wParam carries button flags such as MK_LBUTTON, yet the expected key is 0, so
    // the flags must not leak into the key.
    const auto input = inputEventFromMessage(item.message, item.wParam, cursor);
    // Must be an ASSERT: the checks below dereference both optionals, which is valid only once
    // their presence agrees.
    ASSERT_EQ(input.has_value(), item.expected.has_value()) << "message " << item.message;
    if (!input) continue;
    EXPECT_EQ(input->message, item.expected->message) << "message " << item.message;
    EXPECT_EQ(input->key, item.expected->key) << "message " << item.message;
    EXPECT_EQ(input->cursor, cursor) << "message " << item.message;
  }
}

}  // namespace
}  // namespace glimmer
