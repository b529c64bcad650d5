#include "core/package/temp_folder.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/package/run_folder.h"
#include "core/package/temp_folder_trouble.h"
#include "core/text/utf8_path.h"

namespace glimmer {
namespace {

// One run folder per per-user folder: the per-user folder is evaluated anew at each call, and a
// changed environment (tests do that) gets a run folder of its own there.
struct HeldRunFolder {
  std::mutex guard;
  std::map<std::string, std::unique_ptr<RunFolder>> byUserFolder;
};

HeldRunFolder& heldRunFolder() {
  static HeldRunFolder held;
  return held;
}

std::string runFolderIn(const std::string& userFolder) {
  HeldRunFolder& held = heldRunFolder();
  const std::lock_guard lock(held.guard);
  auto& folder = held.byUserFolder[userFolder];
  // A folder someone removed under the run (a cleaner of old temporary files) is made anew.
  if (!folder || !folder->stillThere())
    folder = std::make_unique<RunFolder>(pathFromUtf8(userFolder));
  return folder->path();
}

}  // namespace

std::string GetTempFolder() {
  try {
    return runFolderIn(GetUserTempFolder());
  } catch (const std::exception& error) {
    // Nothing can be extracted in this run: the user learns why, not only that the show is blank.
    TempFolderTrouble::note(error.what());
    throw;
  }
}

void removeRunFolder() noexcept {
  HeldRunFolder& held = heldRunFolder();
  const std::lock_guard lock(held.guard);
  held.byUserFolder.clear();
}

std::string windowsTempFolder(const WindowsTempFolderFacilities& facilities) {
  std::string folder;
  if (facilities.versionCode >= 5 && facilities.historyFolder) {
    if (const auto history = facilities.historyFolder()) {
      const auto cut = history->find_last_of('\\');
      if (cut != std::string::npos) folder = history->substr(0, cut + 1) + "Temp";
    }
  }
  if (folder.empty() || !facilities.isDirectory || !facilities.isDirectory(folder)) {
    folder = facilities.systemTempPath ? facilities.systemTempPath() : std::string();
  }
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
  return folder;
}

}  // namespace glimmer
