#include "qt/run_qt_saver.h"

#include <QApplication>
#include <iostream>

#include "core/frontend/run_to_the_end.h"
#include "qt/display_availability.h"
#include "qt/program_icon.h"
#include "qt/qt_front_end.h"

namespace glimmer {

int runQtSaver(int argc, char** argv, const RunMode& mode, const std::filesystem::path& saverFile,
               const TerminationSignals* stopSignals) {
  // The screen locker owns the password on Linux: the password role has nothing to do.
  if (mode.role == RunRole::PasswordChange) return 0;
  // Qt aborts the program when its platform cannot start; a clear line and status 1 instead.
  HeldX11Connection checkedDisplay;
  if (const auto failure =
          unopenableDisplay(currentDisplayEnvironment(), systemDisplayProbes(checkedDisplay))) {
    std::cerr << "glimmer: " << *failure << '\n';
    return 1;
  }
  int argumentCount = argc;
  QApplication application(argumentCount, argv);
  checkedDisplay.release();
  QApplication::setApplicationDisplayName(QStringLiteral("Screen Saver"));
  QApplication::setWindowIcon(programIcon());
  // The run ends when the main window is destroyed, not when a window happens to close.
  QApplication::setQuitOnLastWindowClosed(false);
  QtFrontEnd frontEnd(mode, saverFile);
  return runToTheEnd(frontEnd, stopSignals);
}

}  // namespace glimmer
