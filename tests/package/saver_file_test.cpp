#include "core/app/saver_file.h"

#include <gtest/gtest.h>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"

namespace glimmer::test {
namespace {

TEST(SaverFile, GivenFileWinsOverTheProgramItself) {
  EXPECT_EQ(saverFilePath(std::filesystem::path("/x/y.scr")), "/x/y.scr");
  const auto own = saverFilePath(std::nullopt);
  EXPECT_EQ(own.stem(), "package_tests");
  // A test program has no package appended: reading it is the damaged-package case.
  EXPECT_THROW(readSaverPackage(own, PackageReadForm::Slideshow), DamagedPackage);
}

}  // namespace
}  // namespace glimmer::test
