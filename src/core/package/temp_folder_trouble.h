#pragma once

#include <optional>
#include <string>

namespace glimmer {

// Failures to write into the temporary folder (it is full, an item does not fit, it cannot be
// written), which leave the show blank and would otherwise say nothing: extraction does not
// report (callers only see a missing file). Every extraction notes them, on whatever thread it
// runs; the main window takes them on the UI thread and tells the user. Process-wide, as
// extraction is a free function; thread-safe.
class TempFolderTrouble {
 public:
  // Keeps the first failure noted until it is taken; later ones add nothing.
  static void note(const std::string& description) noexcept;
  // The failure noted since the last call, if any.
  static std::optional<std::string> take();
};

}  // namespace glimmer
