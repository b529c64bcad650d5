#include "core/app/swf_frame_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace glimmer {
namespace {

// A movie header: signature, version, file length, then the frame rectangle's bit field.
std::vector<std::uint8_t> header(const std::string& signature, unsigned nbits, std::uint32_t xMin,
                                 std::uint32_t xMax, std::uint32_t yMin, std::uint32_t yMax) {
  std::vector<std::uint8_t> bytes(signature.begin(), signature.end());
  bytes.resize(8, 0);
  std::vector<bool> bits;
  const auto put = [&bits](std::uint32_t value, unsigned count) {
    for (unsigned i = count; i-- > 0;) bits.push_back(((value >> i) & 1u) != 0);
  };
  put(nbits, 5);
  for (std::uint32_t field : {xMin, xMax, yMin, yMax}) put(field, nbits);
  bits.resize(17 * 8, false);
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    std::uint8_t byte = 0;
    for (std::size_t b = 0; b < 8; ++b) byte = static_cast<std::uint8_t>(byte << 1 | bits[i + b]);
    bytes.push_back(byte);
  }
  return bytes;
}

TEST(SwfFrameSize, ReadsXmaxAndYmaxInWholePixels) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::optional<SwfFrameSize> expected;
  };
  const std::uint32_t largest = 0x7FFFFFFF;
  std::vector<std::uint8_t> shortHeader = header("FWS", 15, 0, 11000, 0, 8000);
  shortHeader.resize(24);
  const Case cases[] = {
      {"worked example", header("FWS", 15, 0, 11000, 0, 8000), SwfFrameSize{550, 400}},
      {"minimum fields do not count", header("FWS", 15, 300, 11000, 999, 8000),
       SwfFrameSize{550, 400}},
      {"remainder dropped", header("FWS", 6, 0, 39, 0, 19), SwfFrameSize{1, 0}},
      {"no field bits", header("FWS", 0, 0, 0, 0, 0), SwfFrameSize{0, 0}},
      {"widest fields", header("FWS", 31, largest, largest, largest, largest),
       SwfFrameSize{largest / 20, largest / 20}},
      {"signature not checked", header("XYZ", 15, 0, 11000, 0, 8000), SwfFrameSize{550, 400}},
      {"zlib compressed", header("CWS", 15, 0, 11000, 0, 8000), std::nullopt},
      {"lzma compressed", header("ZWS", 15, 0, 11000, 0, 8000), std::nullopt},
      {"shorter than 25 bytes", shortHeader, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSwfFrameSize(std::span<const std::uint8_t>(c.bytes)), c.expected) << c.label;
  }
  EXPECT_EQ(header("FWS", 15, 0, 11000, 0, 8000)[8], 0x78);
}

TEST(SwfFrameSize, ReadsTheMovieFileAndFailsCleanlyOnShortOrMissingFiles) {
  test::ScratchDir dir;
  const auto movie = dir / "movie.swf";
  test::writeFileBytes(movie, header("FWS", 15, 0, 11000, 0, 8000));
  EXPECT_EQ(ReadSwfFrameSize(movie), (SwfFrameSize{550, 400}));
  std::vector<std::uint8_t> bytes = header("FWS", 15, 0, 11000, 0, 8000);
  bytes.resize(24);
  test::writeFileBytes(movie, bytes);
  EXPECT_EQ(ReadSwfFrameSize(movie), std::nullopt);
  EXPECT_EQ(ReadSwfFrameSize(dir / "missing.swf"), std::nullopt);
}

}  // namespace
}  // namespace glimmer
