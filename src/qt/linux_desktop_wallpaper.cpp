#include "qt/linux_desktop_wallpaper.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cstdlib>
#include <system_error>

namespace glimmer {
namespace {

constexpr int GsettingsTimeoutMs = 5000;
const QString BackgroundSchema = QStringLiteral("org.gnome.desktop.background");

std::filesystem::path dataHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') return data;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "share";
}

bool runGsettings(const QString& program, const QString& key, const std::string& value) {
  QProcess process;
  process.start(program, {QStringLiteral("set"), BackgroundSchema, key,
                          QString::fromStdString(gvariantStringLiteral(value))});
  if (!process.waitForFinished(GsettingsTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::string fileUrl(const std::filesystem::path& file) {
  return QUrl::fromLocalFile(QFile::decodeName(file.c_str()))
      .toString(QUrl::FullyEncoded)
      .toStdString();
}

}  // namespace

std::string gvariantStringLiteral(std::string_view text) {
  std::string literal = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') literal += '\\';
    literal += c;
  }
  literal += '\'';
  return literal;
}

std::filesystem::path LinuxDesktopWallpaper::wallpaperFile() {
  return wallpaperFileIn(dataHome() / "glimmer");
}

bool LinuxDesktopWallpaper::SetWallpaper(const std::filesystem::path& file, WallpaperMode mode) {
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return false;
  const std::string url = fileUrl(file);
  const std::string options = mode == WallpaperMode::Stretched ? "stretched" : "centered";
  if (!runGsettings(gsettings, QStringLiteral("picture-uri"), url)) return false;
  // Desktops before GNOME 42 have no dark variant; the light one is what they show.
  runGsettings(gsettings, QStringLiteral("picture-uri-dark"), url);
  return runGsettings(gsettings, QStringLiteral("picture-options"), options);
}

}  // namespace glimmer
