#pragma once

#include <QSize>
#include <cstdint>
#include <optional>

namespace glimmer {

// The size of an X window of another program, read from the X server: Qt reports 0 x 0 for
// foreign windows. Nothing when the display is not X11 or no such window exists (any more).
std::optional<QSize> x11WindowSize(std::uint64_t windowId);

}  // namespace glimmer
