// Whether a file carries a package: the runtime without one reads its options as any program.
#include "core/package/appended_package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/package/package_trailer.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

std::vector<unsigned char> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(AppendedPackage, OnlyAFileEndingInTheMagicCarriesOne) {
  ScratchDir dir;
  const std::string magic(PackageMagic);
  const struct {
    const char* name;
    std::string content;
    bool carries;
  } cases[] = {
      {"program-with-package", "MZ program bytes" + magic, true},
      {"only-the-magic", magic, true},
      {"bare-program", "MZ program bytes", false},
      {"magic-not-at-the-end", magic + "x", false},
      {"shorter-than-the-magic", "ZEVA", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    writeFileBytes(dir / c.name, bytesOf(c.content));
    EXPECT_EQ(hasAppendedPackage(dir / c.name), c.carries) << c.name;
  }
  EXPECT_FALSE(hasAppendedPackage(dir / "missing"));
  EXPECT_FALSE(hasAppendedPackage(dir.path()));
}

}  // namespace
}  // namespace glimmer::test
