#include "qt/input_translation.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

namespace glimmer::test {
namespace {

constexpr Point Cursor{120, 80};

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  QEvent::Type type;
  WindowMessage message;
  std::uint32_t virtualKey;
};

// Names the case in test listings (the default would print the struct's raw bytes).
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyTranslationTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslationTest, GivesTheWindowsMessageAndVirtualKey) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(c.type, c.qtKey, c.modifiers);
  const auto input = translateInputEvent(event, Cursor);
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->message, c.message);
  EXPECT_EQ(input->key, c.virtualKey);
  EXPECT_EQ(input->cursor, Cursor);
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslationTest,
    testing::Values(
        KeyCase{"Escape", Qt::Key_Escape, None, Press, WindowMessage::KeyDown, 0x1B},
        KeyCase{"F1", Qt::Key_F1, None, Press, WindowMessage::KeyDown, 0x70},
        KeyCase{"F2", Qt::Key_F2, None, Press, WindowMessage::KeyDown, 0x71},
        KeyCase{"F12", Qt::Key_F12, None, Press, WindowMessage::KeyDown, 0x7B},
        KeyCase{"LetterA", Qt::Key_A, None, Press, WindowMessage::KeyDown, 0x41},
        KeyCase{"ShiftedLetterZ", Qt::Key_Z, Qt::ShiftModifier, Press, WindowMessage::KeyDown,
                0x5A},
        KeyCase{"Digit0", Qt::Key_0, None, Press, WindowMessage::KeyDown, 0x30},
        KeyCase{"Digit9", Qt::Key_9, None, Press, WindowMessage::KeyDown, 0x39},
        KeyCase{"KeypadDigit7", Qt::Key_7, Qt::KeypadModifier, Press, WindowMessage::KeyDown, 0x67},
        KeyCase{"Space", Qt::Key_Space, None, Press, WindowMessage::KeyDown, 0x20},
        KeyCase{"Return", Qt::Key_Return, None, Press, WindowMessage::KeyDown, 0x0D},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, Press, WindowMessage::KeyDown,
                0x0D},
        KeyCase{"ReleaseOfA", Qt::Key_A, None, Release, WindowMessage::KeyUp, 0x41},
        KeyCase{"AltX", Qt::Key_X, Qt::AltModifier, Press, WindowMessage::SysKeyDown, 0x58},
        KeyCase{"ReleaseOfAltX", Qt::Key_X, Qt::AltModifier, Release, WindowMessage::SysKeyUp,
                0x58},
        KeyCase{"AltItself", Qt::Key_Alt, None, Press, WindowMessage::SysKeyDown, 0x12},
        KeyCase{"F10", Qt::Key_F10, None, Press, WindowMessage::SysKeyDown, 0x79},
        KeyCase{"AltEscapeIsNoPlainEscape", Qt::Key_Escape, Qt::AltModifier, Press,
                WindowMessage::SysKeyDown, 0x1B},
        KeyCase{"VolumeKeyHasACodeOfItsOwn", Qt::Key_VolumeUp, None, Press, WindowMessage::KeyDown,
                0xFF},
        KeyCase{"KeyQtCannotName", Qt::Key_unknown, None, Press, WindowMessage::KeyDown, 0xFF}),
    [](const testing::TestParamInfo<KeyCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST(KeyTranslationTest, EveryQtKeyGetsANonZeroCode) {
  for (int key : {0, int(Qt::Key_Escape), int(Qt::Key_Launch0), int(Qt::Key_unknown), 0x7FFFFFFF})
    EXPECT_NE(virtualKeyFor(key, Qt::NoModifier), 0u) << key;
}

QMouseEvent mouseEvent(QEvent::Type type, Qt::MouseButton button) {
  const QPointF position(5, 5);
  return QMouseEvent(type, position, position, position, button, button, Qt::NoModifier);
}

struct MouseCase {
  const char* name;
  QEvent::Type type;
  Qt::MouseButton button;
  WindowMessage message;
};

// Names the case in test listings (the default would print the struct's raw bytes).
void PrintTo(const MouseCase& c, std::ostream* out) {
  *out << c.name;
}

class MouseTranslationTest : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTranslationTest, GivesTheWindowsMessageWithTheCursorPosition) {
  const MouseCase& c = GetParam();
  const auto input = translateInputEvent(mouseEvent(c.type, c.button), Cursor);
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->message, c.message);
  EXPECT_EQ(input->cursor, Cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, MouseTranslationTest,
    testing::Values(MouseCase{"Move", QEvent::MouseMove, Qt::NoButton, WindowMessage::MouseMove},
                    MouseCase{"Left", QEvent::MouseButtonPress, Qt::LeftButton,
                              WindowMessage::LeftButtonDown},
                    MouseCase{"Right", QEvent::MouseButtonPress, Qt::RightButton,
                              WindowMessage::RightButtonDown},
                    MouseCase{"Middle", QEvent::MouseButtonPress, Qt::MiddleButton,
                              WindowMessage::MiddleButtonDown}),
    [](const testing::TestParamInfo<MouseCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST(InputTranslationTest, EventsTheFilterDoesNotLookAtGiveNothing) {
  EXPECT_FALSE(translateInputEvent(mouseEvent(QEvent::MouseButtonRelease, Qt::LeftButton), Cursor));
  EXPECT_FALSE(translateInputEvent(mouseEvent(QEvent::MouseButtonPress, Qt::BackButton), Cursor));
  // Activation comes right after start under a window manager; it must not end the saver.
  for (QEvent::Type type : {QEvent::WindowActivate, QEvent::WindowDeactivate,
                            QEvent::ActivationChange, QEvent::FocusIn, QEvent::Enter}) {
    EXPECT_FALSE(translateInputEvent(QEvent(type), Cursor)) << type;
  }
}

}  // namespace
}  // namespace glimmer::test
