// The builder tells what a file holds from its first bytes, whatever its name says.
#include "tools/glimmer-pack/lib/content_sniffing.h"

#include <gtest/gtest.h>

#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

using pack::ContentKind;
using pack::MediaContent;

ContentKind picture(std::string_view shortName) {
  return pictureFormatNamed(shortName);
}

struct SniffCase {
  const char* name;
  std::string head;
  std::optional<ContentKind> kind;
};

std::string riff(std::string_view form) {
  return std::string("RIFF\x24\0\0\0", 8) + std::string(form);
}

const SniffCase kSniffCases[] = {
    {"Jpeg", "\xFF\xD8\xFF\xE0\x00\x10JFIF", picture("JPEG")},
    {"Png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", picture("PNG")},
    {"Gif87", "GIF87a\x01\0", picture("GIF")},
    {"Gif89", "GIF89a\x01\0", picture("GIF")},
    {"Bmp", "BM\x36\0\0\0", picture("BMP")},
    {"TiffLittleEndian", std::string("II*\0\x08\0\0\0", 8), picture("TIFF")},
    {"TiffBigEndian", std::string("MM\0*\0\0\0\x08", 8), picture("TIFF")},
    {"Icon", std::string("\0\0\1\0\1\0", 6), picture("ICO")},
    {"PlaceableWmf", "\xD7\xCD\xC6\x9A\0\0", picture("WMF")},
    {"PlainWmfOnDisk", std::string("\2\0\x09\0\0\x03", 6), picture("WMF")},
    {"PlainWmfInMemory", std::string("\1\0\x09\0\0\x01", 6), picture("WMF")},
    {"Emf", std::string("\1\0\0\0\x6C\0\0\0", 8) + std::string(32, '\0') + " EMF", picture("EMF")},
    {"SwfPlain", "FWS\x0A", MediaContent::Swf},
    {"SwfZlib", "CWS\x0A", MediaContent::Swf},
    {"SwfLzma", "ZWS\x0D", MediaContent::Swf},
    {"Wav", riff("WAVEfmt "), MediaContent::Wav},
    {"Midi", std::string("MThd\0\0\0\x06", 8), MediaContent::Midi},
    {"Mp3WithTag", "ID3\x04\0", MediaContent::Mp3},
    {"Mp3Frame", "\xFF\xFB\x90\x64", MediaContent::Mp3},
    {"Asf", std::string("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16),
     MediaContent::Asf},
    {"Avi", riff("AVI LIST"), MediaContent::Avi},
    {"MpegPack", std::string("\0\0\1\xBA\x44", 5), MediaContent::Mpeg},
    {"MpegSequence", std::string("\0\0\1\xB3\x14", 5), MediaContent::Mpeg},
    {"Ogg", std::string("OggS\0\2", 6), MediaContent::Ogg},
    {"RiffMidi", riff("RMIDdata"), MediaContent::RiffMidi},
    {"Mp4",
     std::string("\0\0\0\x20"
                 "ftypisom",
                 12),
     MediaContent::Mp4},
    {"WebM", "\x1A\x45\xDF\xA3\x9F", MediaContent::Matroska},
    // Near misses: the wrong RIFF form, an EMF without its signature, a frame sync with the
    // reserved bit rate, a WMF header of the wrong size, and too few bytes.
    {"RiffOfAnotherForm", riff("CDXA"), std::nullopt},
    {"EmfWithoutSignature", std::string("\1\0\0\0\x6C\0\0\0", 8) + std::string(36, '\0'),
     std::nullopt},
    {"FrameSyncWithReservedBitRate", "\xFF\xFB\xF0\x64", std::nullopt},
    {"WmfHeaderOfOtherSize", std::string("\1\0\x0A\0\0\x03", 6), std::nullopt},
    {"Empty", "", std::nullopt},
    {"OneByteOfPng", "\x89", std::nullopt},
    {"Text", "hello, world", std::nullopt},
};

void PrintTo(const SniffCase& c, std::ostream* out) {
  *out << c.name;
}

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, TellsTheKindFromTheFirstBytes) {
  const Bytes head = bytesOf(GetParam().head);
  EXPECT_EQ(pack::sniffContent(head), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Heads, Sniffing, ::testing::ValuesIn(kSniffCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Sniffing, EveryPngSuitePictureIsPng) {
  const auto suite = std::filesystem::path(GLIMMER_SOURCE_DIR) / "tests" / "pictures" / "pngsuite";
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(suite)) {
    if (entry.path().extension() != ".png") continue;
    ++pictures;
    EXPECT_EQ(pack::sniffContent(readFileBytes(entry.path())), picture("PNG")) << entry.path();
  }
  EXPECT_GT(pictures, 0);
}

TEST(Sniffing, ExtensionsNameTheirKindInAnyCaseAndUnknownOnesNone) {
  const std::pair<const char*, std::optional<ContentKind>> cases[] = {
      {".jpg", picture("JPEG")},     {".JPEG", picture("JPEG")},   {".Jfif", picture("JPEG")},
      {".rle", picture("BMP")},      {".DIB", picture("BMP")},     {".fax", picture("TIFF")},
      {".fla", MediaContent::Swf},   {".wmv", MediaContent::Asf},  {".WMA", MediaContent::Asf},
      {".MPEG", MediaContent::Mpeg}, {".mid", MediaContent::Midi}, {".xyz", std::nullopt},
      {"jpg", std::nullopt},         {"", std::nullopt},
  };
  for (const auto& [extension, kind] : cases) {
    EXPECT_EQ(pack::contentKindOfExtension(extension), kind) << extension;
  }
}

}  // namespace
}  // namespace glimmer::test
