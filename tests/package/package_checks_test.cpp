// The builder's checks: each finding names the record and its file, errors for what makes a
// saver fail or show nothing, warnings for what it can do without.
#include "tools/glimmer-pack/lib/package_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/package/media_extensions.h"
#include "package/package_fixture.h"
#include "tools/glimmer-pack/lib/content_sniffing.h"

namespace glimmer::pack {

// Findings print as the tool would print them.
void PrintTo(const Finding& finding, std::ostream* out) {
  *out << (finding.severity == Severity::Error ? "error: " : "warning: ") << finding.message;
}

}  // namespace glimmer::pack

namespace glimmer::test {
namespace {

using pack::CheckedFile;
using pack::CheckedPackage;
using pack::Severity;

CheckedFile fileWith(std::string_view head, std::string name) {
  return {bytesOf(head), std::move(name), {}};
}

// A saver that passes every check: a PNG item with a caption, a BMP mask, a WAV enter sound,
// a MIDI melody, a preview and effects 1 and 120.
CheckedPackage cleanPackage() {
  CheckedPackage package;
  package.trailer.Seconds = 10;
  package.strings.EffectSet = std::string("\x01\x78", 2);
  TItemRecord item;
  item.Extension = ".png";
  item.CaptionText = "Hello";
  item.CaptionFontSize = 12;
  item.CaptionColor = 0xFFFFFF;
  item.CaptionBackColor = 0;
  item.MaskIndex = 0;
  item.EnterSoundIndex = 0;
  item.ItemEffect = "\x05";
  package.items = {item};
  package.itemFiles = {fileWith("\x89PNG\r\n\x1A\n", "photo.png")};
  package.masks = {TMaskRecord{}};
  package.maskFiles = {fileWith("BM", "mask.bmp")};
  TEnterSoundRecord sound;
  sound.Extension = ".wav";
  package.enterSounds = {sound};
  package.enterSoundFiles = {fileWith(std::string("RIFF\x24\0\0\0WAVE", 12), "chime.wav")};
  TMelodyRecord melody;
  melody.Extension = ".MID";
  package.melodies = {melody};
  package.melodyFiles = {fileWith("MThd", "tune.mid")};
  package.hasPreview = true;
  package.previewFile = fileWith("BM", "preview.bmp");
  return package;
}

TEST(PackageChecks, ACleanPackageHasNoFindings) {
  EXPECT_EQ(pack::checkPackage(cleanPackage()), std::vector<pack::Finding>{});
}

struct FindingCase {
  const char* name;
  std::function<void(CheckedPackage&)> change;
  Severity severity;
  std::string message;
};

void PrintTo(const FindingCase& c, std::ostream* out) {
  *out << c.name;
}

TItemRecord& item(CheckedPackage& package) {
  return package.items[0];
}

const FindingCase kFindingCases[] = {
    {"MissingExtension", [](CheckedPackage& p) { item(p).Extension = ""; }, Severity::Error,
     "Items[0] (photo.png): Extension is missing"},
    {"ExtensionOfAnotherKind", [](CheckedPackage& p) { item(p).Extension = ".JPG"; },
     Severity::Error,
     "Items[0] (photo.png): the file is not JPEG as its Extension .JPG says but PNG"},
    {"ContentOfNoKnownKind",
     [](CheckedPackage& p) { p.itemFiles[0] = fileWith("plain text", "notes.png"); },
     Severity::Error, "Items[0] (notes.png): the file is not PNG as its Extension .png says"},
    {"UnknownExtension", [](CheckedPackage& p) { item(p).Extension = ".pcx"; }, Severity::Error,
     "Items[0] (photo.png): Extension .pcx is not a kind of file Glimmer plays"},
    {"SoundAsAnItem",
     [](CheckedPackage& p) {
       item(p).Extension = ".oga";
       p.itemFiles[0] = fileWith("OggS", "song.oga");
     },
     Severity::Error,
     "Items[0] (song.oga): Extension .oga is a sound; an item is a picture, a video or a Flash "
     "movie"},
    {"VideoAsAnEnterSound",
     [](CheckedPackage& p) {
       p.enterSounds[0].Extension = ".avi";
       p.enterSoundFiles[0] = fileWith(std::string("RIFF\x24\0\0\0AVI ", 12), "clip.avi");
     },
     Severity::Error, "EnterSounds[0] (clip.avi): Extension .avi is not a sound file"},
    {"Mp4NamedWebm",
     [](CheckedPackage& p) {
       item(p).Extension = ".webm";
       p.itemFiles[0] = fileWith(std::string("\0\0\0\x20"
                                             "ftypisom",
                                             12),
                                 "clip.webm");
     },
     Severity::Error,
     "Items[0] (clip.webm): the file is not Matroska as its Extension .webm says but MPEG-4"},
    {"NoItem",
     [](CheckedPackage& p) {
       p.items.clear();
       p.itemFiles.clear();
     },
     Severity::Error, "the saver has no item to show (Items is empty)"},
    {"NoItemTheRuntimeShows",
     [](CheckedPackage& p) {
       item(p).Extension = ".wav";
       p.itemFiles[0] = fileWith(std::string("RIFF\x24\0\0\0WAVE", 12), "chime.wav");
     },
     Severity::Error,
     "Items[0] (chime.wav): Extension .wav is a sound; an item is a picture, a video or a Flash "
     "movie"},
    {"LogoWithItsOwnTransparency",
     [](CheckedPackage& p) {
       p.logoHasOwnTransparency = true;
       p.logoName = "logo.png";
     },
     Severity::Warning,
     "Blocks.Logo (logo.png) has transparent pixels but the saver sets no "
     "Trailer.LogoTransparentColor: they show as white in an opaque box. Set "
     "LogoTransparentColor to a colour the logo does not use (16711935 is magenta) and its fully "
     "transparent pixels let the slide show through; half-transparent edges are blended with "
     "that colour"},
    {"EffectSetNumberZero", [](CheckedPackage& p) { p.strings.EffectSet = std::string(1, '\0'); },
     Severity::Error, "Strings.EffectSet holds effect 0, outside 1 to 120"},
    {"EffectSetNumberAboveTheEffects", [](CheckedPackage& p) { p.strings.EffectSet = "\x01\x79"; },
     Severity::Error, "Strings.EffectSet holds effect 121, outside 1 to 120"},
    {"ItemEffectNumberAboveTheEffects", [](CheckedPackage& p) { item(p).ItemEffect = "\xC8"; },
     Severity::Error, "Items[0] (photo.png): ItemEffect holds effect 200, outside 1 to 120"},
    {"MaskIndexBeyondItsTable", [](CheckedPackage& p) { item(p).MaskIndex = 1; }, Severity::Error,
     "Items[0] (photo.png): MaskIndex 1 is beyond the 1 masks"},
    {"EnterSoundIndexBeyondItsTable", [](CheckedPackage& p) { item(p).EnterSoundIndex = 7; },
     Severity::Error, "Items[0] (photo.png): EnterSoundIndex 7 is beyond the 1 enter sounds"},
    {"NegativeSeconds", [](CheckedPackage& p) { p.trailer.Seconds = -5; }, Severity::Error,
     "Trailer.Seconds -5 is outside 0 to 86400"},
    {"SecondsOverADay", [](CheckedPackage& p) { p.trailer.Seconds = 86401; }, Severity::Error,
     "Trailer.Seconds 86401 is outside 0 to 86400"},
    {"ItemSecondsBelowTheFlashCodes", [](CheckedPackage& p) { item(p).ItemSeconds = -3; },
     Severity::Error, "Items[0] (photo.png): ItemSeconds -3 is outside -2 to 86400"},
    {"ItemSecondsOverADay", [](CheckedPackage& p) { item(p).ItemSeconds = 1000000; },
     Severity::Error, "Items[0] (photo.png): ItemSeconds 1000000 is outside -2 to 86400"},
    {"CaptionTooSmall", [](CheckedPackage& p) { item(p).CaptionFontSize = 3; }, Severity::Error,
     "Items[0] (photo.png): CaptionFontSize 3 makes the caption too small to see"},
    {"NegativeCaptionTooSmall", [](CheckedPackage& p) { item(p).CaptionFontSize = -1; },
     Severity::Error,
     "Items[0] (photo.png): CaptionFontSize -1 makes the caption too small to see"},
    {"CaptionInTheColourOfItsBox",
     [](CheckedPackage& p) { item(p).CaptionColor = item(p).CaptionBackColor = 0x123456; },
     Severity::Error,
     "Items[0] (photo.png): CaptionColor is the colour of the caption's box, the text cannot be "
     "seen"},
    {"PictureInflatingBeyondAnyPicture",
     [](CheckedPackage& p) { item(p).DataSize = 2047 * 1024 * 1024; }, Severity::Warning,
     "Items[0] (photo.png): its inflated size of 2047 MB is beyond the 1024 MB a picture may "
     "have; the item is never shown"},
    {"NoPreview", [](CheckedPackage& p) { p.hasPreview = false; }, Severity::Warning,
     "the saver has no preview picture (Blocks.Preview)"},
    {"PngPreview",
     [](CheckedPackage& p) { p.previewFile = fileWith("\x89PNG\r\n\x1A\n", "preview.png"); },
     Severity::Error, "Blocks.Preview (preview.png): the preview picture must be a BMP, not PNG"},
    {"MaskOfAnotherFormat", [](CheckedPackage& p) { p.masks[0].Format = 1; }, Severity::Error,
     "Masks[0] (mask.bmp): the file is not PNG as its Format 1 says but BMP"},
    {"MelodyOfAnotherKind", [](CheckedPackage& p) { p.melodies[0].Extension = ".mp3"; },
     Severity::Error,
     "Melodies[0] (tune.mid): the file is not MP3 as its Extension .mp3 says but MIDI"},
    {"EnterSoundWithoutExtension", [](CheckedPackage& p) { p.enterSounds[0].Extension = ""; },
     Severity::Error, "EnterSounds[0] (chime.wav): Extension is missing"},
    {"MovieWhoseFrameSizeCannotBeRead",
     [](CheckedPackage& p) {
       item(p).Extension = ".swf";
       p.itemFiles[0] = fileWith("CWS\x0A\x40\x01\x01\x01 this is no zlib stream", "intro.swf");
     },
     Severity::Warning,
     "Items[0] (intro.swf): the movie's frame size cannot be read (the movie's zlib header cannot "
     "be decoded), so it will not play"},
    {"UnreadableData",
     [](CheckedPackage& p) {
       p.itemFiles[0] = {std::nullopt, "", "data runs past the end of the file"};
     },
     Severity::Error, "Items[0]: the data cannot be read: data runs past the end of the file"},
};

class PackageCheckFinding : public ::testing::TestWithParam<FindingCase> {};

TEST_P(PackageCheckFinding, IsReportedAloneWithItsRecordAndFile) {
  CheckedPackage package = cleanPackage();
  GetParam().change(package);
  EXPECT_EQ(pack::checkPackage(package),
            (std::vector<pack::Finding>{{GetParam().severity, GetParam().message}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PackageCheckFinding, ::testing::ValuesIn(kFindingCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Values the runtime gives a meaning to are not findings.
TEST(PackageChecks, MeaningfulEdgeValuesPass) {
  const std::function<void(CheckedPackage&)> changes[] = {
      [](CheckedPackage& p) { item(p).MaskIndex = -1; },
      [](CheckedPackage& p) {  // a logo whose transparency the saver turns into a colour
        p.logoHasOwnTransparency = true;
        p.trailer.LogoTransparentColor = 0xFF00FF;
      },
      [](CheckedPackage& p) { item(p).ItemSeconds = -2; },
      [](CheckedPackage& p) { item(p).ItemSeconds = 86400; },
      [](CheckedPackage& p) { p.trailer.Seconds = 0; },
      [](CheckedPackage& p) { item(p).CaptionFontSize = 0; },    // the default size
      [](CheckedPackage& p) { item(p).CaptionFontSize = -12; },  // taken by its magnitude
      [](CheckedPackage& p) {  // no box: the picture is behind the text
        item(p).CaptionColor = item(p).CaptionBackColor;
        item(p).CaptionTransparent = 1;
      },
      [](CheckedPackage& p) {  // a caption without text is not drawn
        item(p).CaptionText = "";
        item(p).CaptionFontSize = 1;
      },
      [](CheckedPackage& p) { p.itemFiles[0].head.reset(); },  // record written as given
      [](CheckedPackage& p) {
        item(p).Extension = ".JPEG";
        p.itemFiles[0] = fileWith("\xFF\xD8\xFF", "");
      },
      // Every video the runtime plays is an item, every sound a melody or an enter sound.
      [](CheckedPackage& p) {
        item(p).Extension = ".ogv";
        p.itemFiles[0] = fileWith("OggS", "");
      },
      [](CheckedPackage& p) {
        item(p).Extension = ".MP4";
        p.itemFiles[0] = fileWith(std::string("\0\0\0\x20"
                                              "ftypisom",
                                              12),
                                  "");
      },
      [](CheckedPackage& p) {
        item(p).Extension = ".webm";
        p.itemFiles[0] = fileWith("\x1A\x45\xDF\xA3", "");
      },
      [](CheckedPackage& p) {
        p.enterSounds[0].Extension = ".oga";
        p.enterSoundFiles[0] = fileWith("OggS", "");
      },
      [](CheckedPackage& p) {
        p.melodies[0].Extension = ".m4a";
        p.melodyFiles[0] = fileWith(std::string("\0\0\0\x20"
                                                "ftypM4A ",
                                                12),
                                    "");
      },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    CheckedPackage package = cleanPackage();
    changes[i](package);
    EXPECT_EQ(pack::checkPackage(package), std::vector<pack::Finding>{}) << "change " << i;
  }
}

// The runtime's list of sounds and videos is the builder's: each one has a content to check.
TEST(PackageChecks, EveryMediaExtensionTheRuntimePlaysIsKnown) {
  for (const MediaExtension& media : mediaExtensions())
    EXPECT_TRUE(pack::contentKindOfExtension(media.extension)) << media.extension;
}

}  // namespace
}  // namespace glimmer::test
