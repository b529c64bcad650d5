#include "qt/ruffle/ruffle_files.h"

#include <QCoreApplication>
#include <system_error>
#include <vector>

namespace glimmer {
namespace {

std::optional<std::filesystem::path> userDataFolder() {
  if (const QByteArray dataHome = qgetenv("XDG_DATA_HOME"); !dataHome.isEmpty())
    return std::filesystem::path(dataHome.toStdString());
  if (const QByteArray home = qgetenv("HOME"); !home.isEmpty())
    return std::filesystem::path(home.toStdString()) / ".local" / "share";
  return std::nullopt;
}

std::vector<std::filesystem::path> candidateFolders() {
  std::vector<std::filesystem::path> folders;
  if (const QByteArray named = qgetenv("GLIMMER_RUFFLE_DIR"); !named.isEmpty())
    folders.emplace_back(named.toStdString());
  folders.emplace_back(QCoreApplication::applicationDirPath().toStdString() + "/ruffle");
  // A user's own install (scripts/install-demo-saver.sh) keeps the files in the user's data
  // folder, as a distribution keeps them in the system's.
  if (const auto userData = userDataFolder()) folders.push_back(*userData / "glimmer" / "ruffle");
  folders.emplace_back(GLIMMER_RUFFLE_INSTALLED_DIR);
  folders.emplace_back(GLIMMER_RUFFLE_BUILD_DIR);
  return folders;
}

}  // namespace

std::optional<std::filesystem::path> FindRuffleFiles() {
  for (const auto& folder : candidateFolders()) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / "ruffle.js", error)) return folder;
  }
  return std::nullopt;
}

}  // namespace glimmer
