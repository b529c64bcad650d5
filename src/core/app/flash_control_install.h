#pragma once

#include <filesystem>

namespace glimmer {

// A saver package may carry its own Flash control for the system folder. It is never written
// there nor registered, whatever the package holds: it is an old plug-in with known remote-code
// flaws, and installing it needs administrator rights. So no control can be installed: the
// answer is always false, nothing is read, written, started or shown, and the caller goes on as
// for a package without the control. `saverFile` (empty: the program's own file) and
// `ShowErrors` are taken for the callers' sake only.
bool InstallFlashControl(const std::filesystem::path& saverFile, bool ShowErrors);

}  // namespace glimmer
