#include "core/windows/open_package_link.h"

#include "core/package/link_for_shell.h"

namespace glimmer {

void openPackageLink(Shell& shell, SaverEvents& events, std::string_view link) {
  const auto checked = linkForShell(link);
  if (!checked) return;
  events.linkOpened(*checked);
  shell.openUrl(*checked);
}

}  // namespace glimmer
