#include "core/app/swf_frame_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/swf/swf_encoding.h"
#include "tools/swf/swf_writer.h"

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
      {"not a movie's signature", header("XYZ", 15, 0, 11000, 0, 8000), std::nullopt},
      {"lower-case signature", header("fws", 15, 0, 11000, 0, 8000), std::nullopt},
      {"zlib signature, rectangle in the clear", header("CWS", 15, 0, 11000, 0, 8000),
       std::nullopt},
      {"lzma signature, rectangle in the clear", header("ZWS", 15, 0, 11000, 0, 8000),
       std::nullopt},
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
  // Only the start of a large file is read.
  WriteSwfFile({.width = 300,
                .height = 200,
                .rectangles = std::vector<SwfRectangle>(5000, {1, 1, 5, 5, 0xFF0000})},
               movie);
  EXPECT_GT(std::filesystem::file_size(movie), 64u * 1024);
  EXPECT_EQ(ReadSwfFrameSize(movie), (SwfFrameSize{300, 200}));
  std::vector<std::uint8_t> bytes = header("FWS", 15, 0, 11000, 0, 8000);
  bytes.resize(24);
  test::writeFileBytes(movie, bytes);
  EXPECT_EQ(ReadSwfFrameSize(movie), std::nullopt);
  EXPECT_EQ(ReadSwfFrameSize(dir / "missing.swf"), std::nullopt);
  EXPECT_EQ(CheckSwfHeader(dir / "missing.swf").problem, "the movie file cannot be opened");
}

const SwfEncoding AllEncodings[] = {SwfEncoding::Plain, SwfEncoding::Zlib, SwfEncoding::Lzma};

const char* signatureOf(SwfEncoding encoding) {
  return encoding == SwfEncoding::Plain ? "FWS" : encoding == SwfEncoding::Zlib ? "CWS" : "ZWS";
}

TEST(SwfFrameSize, MoviesWrittenInEachEncodingGiveTheirFrameSize) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1, 1}, Case{160, 120}, Case{800, 600}, Case{4000, 3000}}) {
    for (const SwfEncoding encoding : AllEncodings) {
      const auto movie = WriteSwf({.width = c.width,
                                   .height = c.height,
                                   .backgroundRgb = 0x3366CC,
                                   .rectangles = {{0, 0, c.width, c.height, 0xFFCC00}},
                                   .encoding = encoding});
      ASSERT_EQ(std::string(movie.begin(), movie.begin() + 3), signatureOf(encoding));
      const SwfHeaderCheck check = CheckSwfHeader(movie);
      EXPECT_EQ(check.size, (SwfFrameSize{static_cast<std::uint32_t>(c.width),
                                          static_cast<std::uint32_t>(c.height)}))
          << signatureOf(encoding) << " " << c.width << " x " << c.height << ": " << check.problem;
    }
  }
}

// Real movies from public packages (tests/flash_movies/README), all zlib-compressed, with the
// rectangles read independently of this code; each also recoded to the two other encodings.
TEST(SwfFrameSize, RealMoviesInEveryEncodingGiveTheirHeaderRectangle) {
  struct Case {
    const char* file;
    SwfFrameSize size;
  };
  const Case cases[] = {
      {"swfobject-expressInstall.swf", {310, 130}},
      {"zeroclipboard.swf", {500, 375}},
      {"soundmanager2-flash9.swf", {500, 375}},
      {"video-js.swf", {480, 270}},
  };
  const auto folder = std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "flash_movies";
  for (const Case& c : cases) {
    const auto original = test::readFileBytes(folder / c.file);
    ASSERT_EQ(std::string(original.begin(), original.begin() + 3), "CWS") << c.file;
    EXPECT_EQ(ReadSwfFrameSize(folder / c.file), c.size) << c.file;
    for (const SwfEncoding encoding : AllEncodings) {
      const auto recoded =
          RecodeSwf(std::vector<std::uint8_t>(original.begin(), original.end()), encoding);
      EXPECT_EQ(ReadSwfFrameSize(recoded), c.size) << c.file << " as " << signatureOf(encoding);
    }
  }
}

TEST(SwfFrameSize, DamagedOrHostileCompressedHeadersFailWithTheirReason) {
  const auto movie = [](SwfEncoding encoding) {
    return WriteSwf({.width = 320,
                     .height = 240,
                     .backgroundRgb = 0x3366CC,
                     .rectangles = {},
                     .encoding = encoding});
  };
  auto zlibCut = movie(SwfEncoding::Zlib);
  zlibCut.resize(10);
  auto zlibNoise = movie(SwfEncoding::Zlib);
  std::fill(zlibNoise.begin() + 8, zlibNoise.end(), 0xAB);
  auto lzmaCut = movie(SwfEncoding::Lzma);
  lzmaCut.resize(18);
  auto lzmaBadProperties = movie(SwfEncoding::Lzma);
  lzmaBadProperties[12] = 0xFF;  // lc, lp and pb beyond their ranges
  auto lzmaHeaderOnly = movie(SwfEncoding::Lzma);
  lzmaHeaderOnly.resize(12);
  const std::string note = "This is a note, not a movie, whatever its name says.";
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"zlib stream cut short", zlibCut, "zlib header cannot be decoded"},
      {"zlib noise", zlibNoise, "zlib header cannot be decoded"},
      {"lzma data cut short", lzmaCut, "LZMA header cannot be decoded"},
      {"lzma properties out of range", lzmaBadProperties, "LZMA header cannot be decoded"},
      {"lzma without properties", lzmaHeaderOnly, "LZMA header cannot be decoded"},
      {"header shorter than its length field", {'C', 'W', 'S', 10}, "cut short"},
      {"a text file", {note.begin(), note.end()}, "not a Flash movie"},
  };
  for (const Case& c : cases) {
    const SwfHeaderCheck check = CheckSwfHeader(c.bytes);
    EXPECT_EQ(check.size, std::nullopt) << c.label;
    EXPECT_NE(check.problem.find(c.problem), std::string::npos) << c.label << ": " << check.problem;
  }
}

TEST(SwfFrameSize, AnLzmaDictionaryOfFourGigabytesIsNotAllocated) {
  // The frame rectangle lies in the first bytes, so a dictionary of any size decodes it; the
  // reader must not reserve what the header asks for.
  auto movie = WriteSwf({.width = 640,
                         .height = 480,
                         .backgroundRgb = 0,
                         .rectangles = {},
                         .encoding = SwfEncoding::Lzma});
  for (std::size_t i = 13; i < 17; ++i) movie[i] = 0xFF;
  EXPECT_EQ(ReadSwfFrameSize(movie), (SwfFrameSize{640, 480}));
}

}  // namespace
}  // namespace glimmer
