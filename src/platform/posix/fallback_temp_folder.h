#pragma once

#include <string>

namespace glimmer {

// A private folder made for this process alone, below `base`, when the usual temporary folder
// cannot be trusted. The process holds a lock on it while it lives and removes it with its files
// when it ends; folders whose process ended without that (killed, crashed) hold no lock, and the
// next process that needs a fallback folder removes them, so none pile up across runs.
// Throws std::runtime_error when no folder can be made.
std::string fallbackTempFolder(const std::string& base, unsigned userId);

// Removes this user's fallback folders below `base` that no living process holds.
void removeAbandonedFallbackFolders(const std::string& base, unsigned userId);

}  // namespace glimmer
