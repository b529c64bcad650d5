#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/package/saver_package.h"

namespace glimmer::pack {

// Writes every embedded file of the package into `folder` and a "manifest.json" beside them that
// names them, so that `build` makes the same saver again. Files that cannot be extracted are left
// out of the manifest and listed in the result's "Failed" entry. Throws std::system_error naming
// the folder or file that cannot be written.
nlohmann::ordered_json exportPackage(const SaverPackage& package,
                                     const std::filesystem::path& folder);

// The human-readable listing of `inspect`: every field by name, texts with non-printable bytes
// escaped.
std::string describePackageText(const SaverPackage& package);

// Escapes control bytes as \xNN (CR, LF and tab as \r, \n, \t), and bytes above 0x7F too
// unless the text is UTF-8 that should stay readable.
std::string escapeNonPrintable(std::string_view bytes, bool keepUtf8 = false);

}  // namespace glimmer::pack
