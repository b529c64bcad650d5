#pragma once

#include <QEvent>
#include <cstdint>
#include <optional>

#include "core/app/input_filter.h"

namespace glimmer {

// The Windows virtual-key code of a Qt key, as the input filter knows keys. Keys without a
// Windows counterpart get a code of their own; the result is never 0.
std::uint32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// Whether the event is one the input filter looks at (it may still turn out to be a button the
// filter does not know).
bool isFilterInput(QEvent::Type type);

// The input filter's view of a Qt event: key presses and releases (with Alt, the system-key
// messages), mouse movement and the three button presses. Nothing for every other event, the
// activation events included: a window manager sends them right after start, and a saver that
// ends on mouse buttons would end at once. `cursor` is the cursor's screen position.
std::optional<InputEvent> translateInputEvent(const QEvent& event, Point cursor);

}  // namespace glimmer
