#include <iostream>
#include <string>

#include "core/app/saver_main.h"
#include "core/package/temp_folder_trouble.h"

namespace glimmer {

// The show stays blank or goes on without the files that failed; whoever started the saver
// learns why: standard error and the event log always, and a message where the user started
// the run (a host's full-screen run or preview has nobody to read one).
bool TSSWindow::tellTempFolderTrouble() {
  const std::optional<std::string> trouble = TempFolderTrouble::take();
  if (!trouble) return false;
  if (tempFolderTroubleTold_) return true;
  tempFolderTroubleTold_ = true;
  std::cerr << "glimmer: the temporary folder cannot take the saver's files: " << *trouble << '\n';
  services_.events.tempFolderFailed(*trouble);
  if (PresentationMode_) {
    services_.messages.showError(applicationTitle_,
                                 "The screen saver can not write its files to the temporary "
                                 "folder:\r\n\r\n" +
                                     *trouble);
  }
  return true;
}

}  // namespace glimmer
