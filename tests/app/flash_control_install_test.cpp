// The package's own Flash control is never installed.
#include "core/app/flash_control_install.h"

#include <gtest/gtest.h>

#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files.push_back(entry.path());
  return files;
}

// A saver that carries a control, one without, and no saver at all: none can be installed, and
// nothing appears beside the saver or changes in it, with or without error messages.
TEST(InstallFlashControl, NeverInstallsAndSaysSo) {
  ScratchDir dir;
  PackageContents withControl;
  withControl.executable = fakeProgram();
  withControl.flashControl = bytesOf("MZ a control that must stay in the package");
  PackageContents withoutControl;
  withoutControl.executable = fakeProgram();
  const auto carrying = writeSaver(dir, withControl, "carrying.scr");
  const auto plain = writeSaver(dir, withoutControl, "plain.scr");
  const auto carriedBytes = readFileBytes(carrying);
  const auto before = filesBelow(dir.path());

  for (const auto& saver : {carrying, plain, dir / "missing.scr", std::filesystem::path()}) {
    for (const bool showErrors : {true, false}) {
      SCOPED_TRACE(saver.string() + (showErrors ? " showing errors" : " silent"));
      EXPECT_FALSE(InstallFlashControl(saver, showErrors));
    }
  }
  EXPECT_EQ(filesBelow(dir.path()), before);
  EXPECT_EQ(readFileBytes(carrying), carriedBytes);
}

}  // namespace
}  // namespace glimmer::test
