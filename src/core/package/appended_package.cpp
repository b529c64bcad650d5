#include "core/package/appended_package.h"

#include <string_view>

#include "core/package/damaged_package.h"
#include "core/package/package_trailer.h"
#include "core/system/read_only_file.h"

namespace glimmer {

bool hasAppendedPackage(const std::filesystem::path& path) {
  try {
    const ReadOnlyFile file(path);
    const auto magicSize = static_cast<std::int64_t>(PackageMagic.size());
    if (file.size() < magicSize) return false;
    const auto tail = file.readAt(file.size() - magicSize, magicSize);
    return std::string_view(reinterpret_cast<const char*>(tail.data()), tail.size()) ==
           PackageMagic;
  } catch (const DamagedPackage&) {
    return false;
  }
}

}  // namespace glimmer
