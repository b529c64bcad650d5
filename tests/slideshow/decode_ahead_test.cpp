#include "core/slideshow/decode_ahead.h"

#include <gtest/gtest.h>

#include "core/pictures/picture_writers.h"
#include "package/package_fixture.h"
#include "slideshow/bitmap_fixtures.h"
#include "support/zero_stream.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 kRed = 0xFFFF0000;

// A picture file of its own stands for the package: the request copies it whole.
struct AheadFixture {
  ScratchDir dir;
  ItemDecodeKey key{3, 2, 40, 30, false, 0};

  ExtractionRequest requestFor(const Bytes& data, const std::string& source = "source.png") {
    writeFileBytes(dir / source, data);
    ExtractionRequest request;
    request.source = dir / source;
    request.target = dir / "SSNEXT.png";
    return request;
  }
};

TEST(DecodeAheadWorker, HandsOverThePictureForItsOwnKeyOnly) {
  AheadFixture fixture;
  DecodeAhead ahead;
  ahead.start(fixture.key, fixture.requestFor(encodePng(filled(6, 4, kRed))), {});
  const std::optional<DecodedItem> decoded = ahead.take(fixture.key);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(pixelsOf(decoded->bitmap), pixelsOf(filled(6, 4, kRed)));
  EXPECT_EQ(decoded->naturalWidth, 6);
  EXPECT_FALSE(std::filesystem::exists(fixture.dir / "SSNEXT.png"));
  EXPECT_FALSE(ahead.take(fixture.key).has_value()) << "nothing stays prepared";

  ItemDecodeKey otherScreen = fixture.key;
  otherScreen.screenWidth = 80;
  ahead.start(fixture.key, fixture.requestFor(encodePng(filled(6, 4, kRed))), {});
  EXPECT_FALSE(ahead.take(otherScreen).has_value());
  EXPECT_FALSE(ahead.take(fixture.key).has_value());
  EXPECT_FALSE(std::filesystem::exists(fixture.dir / "SSNEXT.png"));
}

TEST(DecodeAheadWorker, FailuresLeaveNothingPreparedAndNoFile) {
  AheadFixture fixture;
  DecodeAhead ahead;
  ahead.start(fixture.key, fixture.requestFor(bytesOf("not a picture")), {});
  EXPECT_FALSE(ahead.take(fixture.key).has_value());
  EXPECT_FALSE(std::filesystem::exists(fixture.dir / "SSNEXT.png"));

  ExtractionRequest outside = fixture.requestFor(encodePng(filled(6, 4, kRed)));
  outside.position = 1 << 30;
  ahead.start(fixture.key, outside, {});
  EXPECT_FALSE(ahead.take(fixture.key).has_value());
  EXPECT_FALSE(std::filesystem::exists(fixture.dir / "SSNEXT.png"));
}

TEST(DecodeAheadWorker, StartingAnotherItemOrLeavingWaitsForTheWorker) {
  AheadFixture fixture;
  {
    DecodeAhead ahead;
    ahead.start(fixture.key, fixture.requestFor(encodePng(filled(600, 400, kRed))), {});
    ItemDecodeKey next = fixture.key;
    next.index = 4;
    ahead.start(next, fixture.requestFor(encodePng(filled(6, 4, kRed)), "next.png"), {});
    EXPECT_TRUE(ahead.take(next).has_value());
    ahead.start(fixture.key, fixture.requestFor(encodePng(filled(600, 400, kRed)), "last.png"), {});
  }
  EXPECT_FALSE(std::filesystem::exists(fixture.dir / "SSNEXT.png"));
}

// The end of the saver while a picture of a GiB is being written ahead: the writing stops within a
// chunk, and neither the file nor a part of it stays.
TEST(DecodeAheadWorker, CancelStopsAHugeExtractionAndLeavesNoFile) {
  AheadFixture fixture;
  ExtractionRequest huge = fixture.requestFor(zeroStream(1024), "huge.bin");
  huge.packed = true;
  huge.storedSize = static_cast<std::int64_t>(std::filesystem::file_size(huge.source));
  huge.dataSize = std::int64_t{1} << 30;
  DecodeAhead ahead;
  ahead.start(fixture.key, huge, {});
  ahead.cancel();
  EXPECT_TRUE(ahead.ready());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(fixture.dir.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"huge.bin"});
}

}  // namespace
}  // namespace glimmer::test
