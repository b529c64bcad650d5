#pragma once

#include <QIcon>

namespace glimmer {

// A Linux program carries no icon in its file: the program takes the icon theme's screen-saver
// icon, the one its menu entry names. Null where the session has no icon theme (Qt without a
// desktop's platform theme looks in no system icon folder), which leaves the About window's icon
// empty, as for a program file without an icon.
QIcon programIcon();

}  // namespace glimmer
