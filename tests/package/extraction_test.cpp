#include "core/package/extraction.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <iterator>

#include "core/package/package_writer.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

Bytes patternBytes(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 251);
  return bytes;
}

class ExtractionTest : public ::testing::Test {
 protected:
  // Writes `head` followed by `data` as the source file; returns the position of data.
  std::int64_t writeSource(const Bytes& data, std::size_t headSize = 100) {
    Bytes file(headSize, 0xAA);
    // Appended by element: GCC 12 at -O2 takes a range insert after a sized vector for a write
    // past its end (a false -Warray-bounds inside the library).
    std::ranges::copy(data, std::back_inserter(file));
    file.insert(file.end(), 50, 0xBB);  // something after the data
    writeFileBytes(source(), file);
    return static_cast<std::int64_t>(headSize);
  }
  std::filesystem::path source() const { return dir_ / "source.scr"; }
  std::filesystem::path target() const { return dir_ / "SSIMG.JPG"; }

  ScratchDir dir_;
};

TEST_F(ExtractionTest, CopiesStoredBytes) {
  const Bytes data = patternBytes(1000);
  const auto position = writeSource(data);
  EXPECT_TRUE(ExtractEmbeddedFile({source(), target(), false, 0, 1000, position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

TEST_F(ExtractionTest, CopiesAcrossChunkBoundaries) {
  const Bytes data = patternBytes(ExtractionChunkSize * 2 + 17);
  const auto position = writeSource(data);
  EXPECT_TRUE(ExtractEmbeddedFile(
      {source(), target(), false, 0, static_cast<std::int64_t>(data.size()), position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

TEST_F(ExtractionTest, ZeroSizeCopiesFromPositionToEndOfFile) {
  const auto position = writeSource(patternBytes(10));
  EXPECT_TRUE(ExtractEmbeddedFile({source(), target(), false, 0, 0, position}));
  EXPECT_EQ(readFileBytes(target()).size(), 10u + 50u);
}

TEST_F(ExtractionTest, InflatesPackedData) {
  const Bytes data = patternBytes(ExtractionChunkSize * 3);
  const Bytes packed = zlibPack(data);
  const auto position = writeSource(packed);
  EXPECT_TRUE(
      ExtractEmbeddedFile({source(), target(), true, static_cast<std::int64_t>(packed.size()),
                           static_cast<std::int64_t>(data.size()), position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

TEST_F(ExtractionTest, StreamEndingEarlyGivesTheBytesProduced) {
  const Bytes data = patternBytes(500);
  const Bytes packed = zlibPack(data);
  const auto position = writeSource(packed);
  EXPECT_TRUE(ExtractEmbeddedFile(
      {source(), target(), true, static_cast<std::int64_t>(packed.size()), 1000, position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

TEST_F(ExtractionTest, LongerStreamIsCutAtDataSize) {
  const Bytes data = patternBytes(5000);
  const Bytes packed = zlibPack(data);
  const auto position = writeSource(packed);
  EXPECT_TRUE(ExtractEmbeddedFile(
      {source(), target(), true, static_cast<std::int64_t>(packed.size()), 1200, position}));
  EXPECT_EQ(readFileBytes(target()), Bytes(data.begin(), data.begin() + 1200));
}

TEST_F(ExtractionTest, ReplacesALongerExistingFileCompletely) {
  writeFileBytes(target(), patternBytes(9000));
  const Bytes data = patternBytes(300);
  const auto position = writeSource(data);
  EXPECT_TRUE(ExtractEmbeddedFile({source(), target(), false, 0, 300, position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

struct FailureCase {
  const char* name;
  bool packed;
  std::int64_t storedSize;
  std::int64_t dataSize;
  std::int64_t positionShift;  // added to the data position
  bool damageStream;
  bool truncateStream;
};

class ExtractionFailureTest : public ExtractionTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExtractionFailureTest, LeavesNoTargetNotEvenAnOldOne) {
  const FailureCase& c = GetParam();
  const Bytes data = patternBytes(4000);
  Bytes packed = zlibPack(data);
  if (c.damageStream) packed[packed.size() / 2] ^= 0x55, packed[3] ^= 0xFF;
  if (c.truncateStream) packed.resize(packed.size() / 2);
  const auto position = writeSource(c.packed ? packed : data);
  writeFileBytes(target(), patternBytes(10));
  const std::int64_t stored =
      c.storedSize == 0 ? static_cast<std::int64_t>(packed.size()) : c.storedSize;
  EXPECT_FALSE(ExtractEmbeddedFile(
      {source(), target(), c.packed, stored, c.dataSize, position + c.positionShift}));
  EXPECT_FALSE(std::filesystem::exists(target()));
  // No temporary file is left behind either.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    ++files;
  EXPECT_EQ(files, 1u);
}

const FailureCase kFailures[] = {
    {"DamagedStream", true, 0, 4000, 0, true, false},
    {"TruncatedStream", true, 0, 4000, 0, false, true},
    {"StoredSizePastEnd", true, 1 << 30, 4000, 0, false, false},
    {"NegativeStoredSize", true, -1, 4000, 0, false, false},
    {"NegativeDataSizePacked", true, 0, -1, 0, false, false},
    {"CopyPastEnd", false, 0, 1 << 20, 0, false, false},
    {"NegativeCopySize", false, 0, -5, 0, false, false},
    {"PositionBeforeFile", false, 0, 10, -1000, false, false},
    {"PositionPastEnd", false, 0, 10, 1 << 20, false, false},
    {"HugeDataSizeClaim", true, 0, std::int64_t{1} << 40, 0, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExtractionFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ExtractionTest, MissingSourceLeavesNoTarget) {
  writeFileBytes(target(), patternBytes(10));
  EXPECT_FALSE(ExtractEmbeddedFile({dir_ / "absent", target(), false, 0, 10, 0}));
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(ExtractionTest, HugeDataSizeClaimWritesOnlyWhatTheStreamHolds) {
  const Bytes data = patternBytes(700);
  const Bytes packed = zlibPack(data);
  const auto position = writeSource(packed);
  EXPECT_TRUE(
      ExtractEmbeddedFile({source(), target(), true, static_cast<std::int64_t>(packed.size()),
                           std::int64_t{1} << 40, position}));
  EXPECT_EQ(readFileBytes(target()), data);
}

}  // namespace
}  // namespace glimmer::test
