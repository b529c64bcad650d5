// The room an extracted file needs: its size and a reserve, so that a saver never fills the
// folder it shares, and a size claim no stream could fill asks for no more than the stream holds.
#include "core/package/room_for_file.h"

#include <gtest/gtest.h>

#include "core/package/extraction.h"
#include "core/package/package_writer.h"
#include "core/package/temp_folder_trouble.h"
#include "core/system/free_space.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

struct RoomCase {
  std::uint64_t bytes;
  std::optional<std::uint64_t> freeBytes;
  bool fits;
};

TEST(RoomForFile, AFileFitsWithTheReserveLeftOver) {
  const RoomCase cases[] = {
      {1000, 100 * MiB, true},
      {2048 * MiB, 100 * MiB, false},   // the large item on a small runtime folder
      {0, 0, false},                    // a full folder takes nothing
      {1000, FreeSpaceReserve, false},  // the reserve itself is not given away
      {MiB, FreeSpaceReserve + MiB + MiB / FreeSpaceReserveShare, true},
      {MiB, FreeSpaceReserve + MiB, false},  // nor the share that grows with the file
      {2048 * MiB, std::nullopt, true},      // unknown: the write itself tells
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(fitsFreeSpace(c.bytes, c.freeBytes), c.fits)
        << c.bytes << " bytes, " << c.freeBytes.value_or(0) << " free";
  }
}

TEST(RoomForFile, NoStreamInflatesBeyondDeflatesLargestRatio) {
  EXPECT_GE(mostInflatedSize(2 * MiB), 2048 * MiB);
  EXPECT_LT(mostInflatedSize(1000), 2 * MiB);
  EXPECT_EQ(mostInflatedSize(UINT64_MAX), UINT64_MAX);
}

// Packed and stored data alike: a file the folder cannot take is not written at all, the failure
// names the file and is noted for the user.
TEST(RoomForFile, AnItemBeyondTheFreeSpaceIsNotWrittenAndIsNoted) {
  ScratchDir dir;
  const auto freeBytes = freeSpaceOf(dir.path());
  ASSERT_TRUE(freeBytes);
  // One byte of source per stored byte is claimed more than the disk holds: copied as is, the
  // claim must fit the file, so a sparse source of that size stands in for the package.
  const auto source = dir / "saver.scr";
  writeFileBytes(source, {1, 2, 3});
  std::error_code error;
  std::filesystem::resize_file(source, *freeBytes + MiB, error);
  if (error) GTEST_SKIP() << "no sparse file beyond the free space here: " << error.message();
  TempFolderTrouble::take();
  const auto target = dir / "SSIMG.swf";
  EXPECT_THROW(extractEmbeddedFileOrThrow({source, target, false, 0, 0, 0}), NoRoomForFile);
  EXPECT_FALSE(std::filesystem::exists(target));
  const auto noted = TempFolderTrouble::take();
  ASSERT_TRUE(noted);
  EXPECT_NE(noted->find("SSIMG.swf"), std::string::npos) << *noted;
  EXPECT_FALSE(ExtractEmbeddedFile({source, target, false, 0, 0, 0}));
  EXPECT_TRUE(TempFolderTrouble::take());
}

}  // namespace
}  // namespace glimmer::test
