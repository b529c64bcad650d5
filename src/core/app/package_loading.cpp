#include "core/app/package_loading.h"

#include "core/package/damaged_package.h"

namespace glimmer {

std::optional<SaverPackage> loadPackageOrReport(const std::filesystem::path& path,
                                                PackageReadForm form, MessageBoxes& messages,
                                                const std::string& applicationTitle) {
  try {
    return readSaverPackage(path, form);
  } catch (const DamagedPackage&) {
    messages.showError(applicationTitle, DamagedPackageMessage);
  } catch (const std::exception&) {
    // Running out of memory or any other failure while reading counts as damage as well.
    messages.showError(applicationTitle, DamagedPackageMessage);
  }
  return std::nullopt;
}

}  // namespace glimmer
