#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "core/frontend/event_boundary.h"

namespace glimmer {

// A window procedure's answer from `answer`; nothing (the system's default handling) when it
// failed, which is reported as at any event boundary (runAtEventBoundary).
std::optional<LRESULT> answerAtEventBoundary(const std::function<std::optional<LRESULT>()>& answer);

}  // namespace glimmer
