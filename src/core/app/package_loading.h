#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/package/package_reader.h"
#include "core/platform/message_boxes.h"

namespace glimmer {

// Reads the package for the run. A damaged package is reported the one way users ever see it,
// with the application's current title as caption, and gives no package: the caller then ends
// the run cleanly.
std::optional<SaverPackage> loadPackageOrReport(const std::filesystem::path& path,
                                                PackageReadForm form, MessageBoxes& messages,
                                                const std::string& applicationTitle);

inline constexpr std::string_view DefaultApplicationTitle = "Screen Saver";

}  // namespace glimmer
