#include "qt/linux_shell.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include "qt/qt_text.h"

namespace glimmer {

void LinuxShell::openUrl(const std::string& url) {
  // Links come from the package, in its code page.
  QProcess::startDetached(QStringLiteral("xdg-open"), {qtText(url)});
}

void LinuxShell::startProgram(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) {
  // Program paths and their arguments (file names) are the file system's own bytes.
  QStringList argumentList;
  for (const std::string& argument : arguments) argumentList << QFile::decodeName(argument.c_str());
  QProcess::startDetached(QFile::decodeName(program.c_str()), argumentList);
}

}  // namespace glimmer
