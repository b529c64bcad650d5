#include "core/windows/open_package_link.h"

#include "core/app/exit_link.h"

namespace glimmer {

void openPackageLink(Shell& shell, SaverEvents& events, std::string_view link) {
  const auto checked = linkForShell(link);
  if (!checked) return;
  events.linkOpened(*checked);
  shell.openUrl(*checked);
}

}  // namespace glimmer
