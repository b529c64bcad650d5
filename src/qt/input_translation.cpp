#include "qt/input_translation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <utility>

namespace glimmer {
namespace {

// Keys Windows knows but Qt does not name the Windows way; everything else keeps this code.
constexpr std::uint32_t VkUnmapped = 0xFF;
constexpr std::uint32_t VkNumpad0 = 0x60;
constexpr std::uint32_t VkF1Code = 0x70;
constexpr std::uint32_t VkMenu = 0x12;

constexpr std::array<std::pair<int, std::uint32_t>, 30> NamedKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},   {Qt::Key_Alt, VkMenu},    {Qt::Key_AltGr, VkMenu},
    {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},     {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
    {Qt::Key_Meta, 0x5B},      {Qt::Key_Super_L, 0x5B},  {Qt::Key_Super_R, 0x5C},
    {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90},  {Qt::Key_ScrollLock, 0x91},
}};

bool inRange(int key, int first, int last) {
  return key >= first && key <= last;
}

std::uint32_t offsetFrom(std::uint32_t base, int key, int firstKey) {
  return base + static_cast<std::uint32_t>(key - firstKey);
}

// Windows sends the system-key messages for keys pressed with Alt, for Alt itself and for F10.
bool isSystemKey(const QKeyEvent& key) {
  return key.modifiers().testFlag(Qt::AltModifier) || key.key() == Qt::Key_Alt ||
         key.key() == Qt::Key_F10;
}

std::optional<InputEvent> keyMessage(const QKeyEvent& key, bool pressed, Point cursor) {
  const bool system = isSystemKey(key);
  WindowMessage message;
  if (pressed)
    message = system ? WindowMessage::SysKeyDown : WindowMessage::KeyDown;
  else
    message = system ? WindowMessage::SysKeyUp : WindowMessage::KeyUp;
  return InputEvent{message, cursor, virtualKeyFor(key.key(), key.modifiers())};
}

std::optional<WindowMessage> buttonMessage(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return WindowMessage::LeftButtonDown;
    case Qt::RightButton:
      return WindowMessage::RightButtonDown;
    case Qt::MiddleButton:
      return WindowMessage::MiddleButtonDown;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::uint32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (inRange(qtKey, Qt::Key_0, Qt::Key_9)) {
    // Digits of the keypad have keys of their own on Windows.
    const std::uint32_t base = modifiers.testFlag(Qt::KeypadModifier) ? VkNumpad0 : 0x30;
    return offsetFrom(base, qtKey, Qt::Key_0);
  }
  // Qt's letter keys are the upper-case ASCII codes, as Windows' are.
  if (inRange(qtKey, Qt::Key_A, Qt::Key_Z)) return static_cast<std::uint32_t>(qtKey);
  if (inRange(qtKey, Qt::Key_F1, Qt::Key_F24)) return offsetFrom(VkF1Code, qtKey, Qt::Key_F1);
  for (const auto& [key, virtualKey] : NamedKeys) {
    if (key == qtKey) return virtualKey;
  }
  return VkUnmapped;
}

bool isFilterInput(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonPress;
}

std::optional<InputEvent> translateInputEvent(const QEvent& event, Point cursor) {
  switch (event.type()) {
    case QEvent::KeyPress:
      return keyMessage(static_cast<const QKeyEvent&>(event), true, cursor);
    case QEvent::KeyRelease:
      return keyMessage(static_cast<const QKeyEvent&>(event), false, cursor);
    case QEvent::MouseMove:
      return InputEvent{WindowMessage::MouseMove, cursor, 0};
    case QEvent::MouseButtonPress: {
      const auto message = buttonMessage(static_cast<const QMouseEvent&>(event).button());
      if (!message) return std::nullopt;
      return InputEvent{*message, cursor, 0};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace glimmer
