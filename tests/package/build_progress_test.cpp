// The progress of a build on a terminal: a bar filled by the bytes of the files packed so far.
#include "tools/glimmer-pack/lib/build_progress.h"

#include <gtest/gtest.h>

#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

TEST(BuildProgress, CountsTheBytesOfEachFileInTheWritersOrder) {
  PackageContents contents;
  contents.items = {{TItemRecord{}, Bytes(100), true}, {TItemRecord{}, std::nullopt, false}};
  contents.masks = {{TMaskRecord{}, Bytes(20), true}};
  contents.enterSounds = {{TEnterSoundRecord{}, Bytes(3), true}};
  contents.melodies = {{TMelodyRecord{}, Bytes(4000), true}};
  EXPECT_EQ(pack::bytesBeforeEachFile(contents),
            (std::vector<std::size_t>{0, 100, 100, 120, 123, 4123}));
}

TEST(BuildProgress, TheBarRewritesItsLineInFixedWidth) {
  constexpr std::size_t MiB = 1024 * 1024;
  const std::pair<std::pair<std::size_t, std::size_t>, std::string> cases[] = {
      {{0, 40 * MiB}, "\r[------------------------------]      0 B   of   40.0 MiB"},
      {{10 * MiB, 40 * MiB}, "\r[#######-----------------------]   10.0 MiB of   40.0 MiB"},
      {{40 * MiB, 40 * MiB}, "\r[##############################]   40.0 MiB of   40.0 MiB"},
      {{512, 2048}, "\r[#######-----------------------]    512 B   of    2.0 KiB"},
      {{0, 0}, "\r[##############################]      0 B   of      0 B  "},
  };
  for (const auto& [amounts, expected] : cases) {
    EXPECT_EQ(pack::progressBar(amounts.first, amounts.second), expected);
  }
}

}  // namespace
}  // namespace glimmer::test
