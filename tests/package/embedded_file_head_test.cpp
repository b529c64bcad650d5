// validate looks at the first bytes of each embedded file, read within the saver whatever its
// records claim.
#include <gtest/gtest.h>

#include "core/package/damaged_package.h"
#include "package/package_fixture.h"
#include "tools/glimmer-pack/lib/checked_package.h"

namespace glimmer::test {
namespace {

constexpr std::size_t Limit = 8;
const Bytes kContent = bytesOf("0123456789abcdef");

// The file: 4 bytes of prefix, the content stored as is, then the content packed.
class EmbeddedFileHead : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes file = bytesOf("pre:");
    file.insert(file.end(), kContent.begin(), kContent.end());
    file.insert(file.end(), packed_.begin(), packed_.end());
    writeFileBytes(dir_ / "saver.scr", file);
  }

  Bytes head(std::int32_t dataSize, std::int32_t storedSize, std::int64_t position) const {
    const ReadOnlyFile file(dir_ / "saver.scr");
    return pack::embeddedFileHead(file, {0, dataSize, storedSize}, position, Limit);
  }

  const Bytes packed_ = zlibPack(kContent);
  const std::int32_t packedSize = static_cast<std::int32_t>(packed_.size());
  const std::int64_t packedAt = 4 + static_cast<std::int64_t>(kContent.size());
  ScratchDir dir_;
};

TEST_F(EmbeddedFileHead, GivesAtMostTheLimitOfStoredAndPackedFiles) {
  const Bytes first(kContent.begin(), kContent.begin() + Limit);
  EXPECT_EQ(head(16, 0, 4), first);
  // A stored size of 0 reads to the end of the file, as extraction does.
  Bytes toTheEnd = bytesOf("cdef");
  toTheEnd.insert(toTheEnd.end(), packed_.begin(), packed_.begin() + 4);
  EXPECT_EQ(head(0, 0, 4 + 12), toTheEnd);
  EXPECT_EQ(head(16, packedSize, packedAt), first);
  // A file shorter than the limit gives what it holds.
  EXPECT_EQ(head(3, 0, 4), bytesOf("012"));
  EXPECT_EQ(head(3, packedSize, packedAt), bytesOf("012"));
}

TEST_F(EmbeddedFileHead, ClaimsOutsideTheFileOrADamagedStreamAreDamage) {
  const std::int64_t end = packedAt + packedSize;
  const std::tuple<const char*, std::int32_t, std::int32_t, std::int64_t> cases[] = {
      {"StoredPastTheEnd", 1000, 0, end - 4},
      {"StoredBeforeTheFile", 4, 0, -1},
      {"StoredNegativeSize", -5, 0, 4},
      {"StoredPositionPastTheEnd", 4, 0, end + 1},
      {"PackedPastTheEnd", 16, packedSize + 1, packedAt},
      {"PackedNegativeSize", -1, packedSize, packedAt},
      {"PackedNotAStream", 16, 10, 4},
  };
  for (const auto& [name, dataSize, storedSize, position] : cases) {
    EXPECT_THROW(head(dataSize, storedSize, position), DamagedPackage) << name;
  }
}

}  // namespace
}  // namespace glimmer::test
