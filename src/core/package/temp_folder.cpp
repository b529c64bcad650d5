#include "core/package/temp_folder.h"

namespace glimmer {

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
