#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/app/run_mode.h"

namespace glimmer {

// Longest caption a box about a package gets, in characters: a title bar shows little more, and
// a damaged package's name can be thousands of bytes of garbage.
inline constexpr std::size_t MaxPackageCaptionLength = 64;

// The box of a package that cannot be used: the package format's fixed text, then the file and
// the reason on lines of their own (CR LF, as the fixed text).
std::string damagedPackageText(const std::filesystem::path& file, std::string_view reason);

// The caption of a box about the package: its name without control characters, cut to
// MaxPackageCaptionLength characters (an ellipsis marks the cut), or `fallback` when the name is
// empty, blank or not readable as UTF-8.
std::string packageCaption(std::string_view packageName, std::string_view fallback);

// A host started the run and waits for it (the X root window, xscreensaver's window, a preview
// window): a modal box there would block the host, so errors go only to standard error.
bool hostStartedRun(const RunMode& mode);

}  // namespace glimmer
