#include "qt/program_icon.h"

namespace glimmer {

QIcon programIcon() {
  // Themes of the GNOME kind keep only the symbolic form of this icon.
  for (const char* name :
       {"preferences-desktop-screensaver", "preferences-desktop-screensaver-symbolic"})
    if (QIcon icon = QIcon::fromTheme(QString::fromLatin1(name)); !icon.isNull()) return icon;
  return {};
}

}  // namespace glimmer
