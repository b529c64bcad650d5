#pragma once

#include <QIcon>

#include "core/platform/saver_window.h"

namespace glimmer {

// The presentation toolbar's pictures, drawn here so that no icon theme or resource file is
// needed: a triangle, two bars, arrows left and right, a cross.
QIcon presActionIcon(PresAction action);

}  // namespace glimmer
