#include "qt/ruffle/ruffle_files.h"

#include <QCoreApplication>
#include <system_error>
#include <vector>

namespace glimmer {
namespace {

std::vector<std::filesystem::path> candidateFolders() {
  std::vector<std::filesystem::path> folders;
  if (const QByteArray named = qgetenv("GLIMMER_RUFFLE_DIR"); !named.isEmpty())
    folders.emplace_back(named.toStdString());
  folders.emplace_back(QCoreApplication::applicationDirPath().toStdString() + "/ruffle");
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
