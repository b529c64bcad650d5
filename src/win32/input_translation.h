#pragma once

#include <cstdint>
#include <optional>

#include "core/app/input_filter.h"

namespace glimmer {

// A queued window message as the input filter sees it: keys with their virtual key code, mouse
// movement and the three button presses. Every other message is of no interest to the filter
// and gives nothing. `cursor` is where the cursor was when the message was queued.
std::optional<InputEvent> inputEventFromMessage(std::uint32_t message, std::uint64_t wParam,
                                                Point cursor);

}  // namespace glimmer
