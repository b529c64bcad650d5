#pragma once

#include <string_view>

#include "core/events/saver_events.h"
#include "core/platform/shell.h"

namespace glimmer {

// Opens a link from the package when the link allow-list lets it through; an empty or refused
// link opens nothing. Whether the desktop opens it is not checked.
void openPackageLink(Shell& shell, SaverEvents& events, std::string_view link);

}  // namespace glimmer
