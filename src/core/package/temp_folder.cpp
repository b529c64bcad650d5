#include "core/package/temp_folder.h"

#include "core/package/run_folder.h"
#include "core/package/temp_folder_trouble.h"
#include "core/system/user_temp_folder.h"
#include "core/text/utf8_path.h"

namespace glimmer {

std::string GetTempFolder() {
  try {
    return heldRunFolder(pathFromUtf8(GetUserTempFolder()));
  } catch (const std::exception& error) {
    // Nothing can be extracted in this run: the user learns why, not only that the show is blank.
    TempFolderTrouble::note(error.what());
    throw;
  }
}

void removeRunFolder() noexcept {
  releaseHeldRunFolders();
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
