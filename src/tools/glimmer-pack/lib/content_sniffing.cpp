#include "tools/glimmer-pack/lib/content_sniffing.h"

#include <algorithm>
#include <array>
#include <string>

namespace glimmer::pack {
namespace {

using Head = std::span<const std::uint8_t>;

bool startsWith(Head head, std::string_view magic, std::size_t at = 0) {
  if (head.size() < at + magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), head.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char expected, std::uint8_t actual) {
                      return static_cast<std::uint8_t>(expected) == actual;
                    });
}

bool isRiff(Head head, std::string_view form) {
  return startsWith(head, "RIFF") && startsWith(head, form, 8);
}

// An MPEG audio frame header: 11 sync bits, a layer, and neither the reserved bit rate nor the
// reserved sample rate.
bool isMpegAudioFrame(Head head) {
  if (head.size() < 3 || head[0] != 0xFF || (head[1] & 0xE0) != 0xE0) return false;
  const int version = (head[1] >> 3) & 3;
  const int layer = (head[1] >> 1) & 3;
  const int bitRate = head[2] >> 4;
  const int sampleRate = (head[2] >> 2) & 3;
  return version != 1 && layer != 0 && bitRate != 15 && sampleRate != 3;
}

constexpr std::string_view kAsfHeaderGuid =
    "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";

struct Signature {
  MediaContent kind;
  bool (*matches)(Head);
};

// Pictures are told apart by the runtime's picture formats first; none of these begins as one.
const std::array<Signature, 11> kSignatures = {{
    {MediaContent::Swf,
     [](Head h) { return startsWith(h, "FWS") || startsWith(h, "CWS") || startsWith(h, "ZWS"); }},
    {MediaContent::Wav, [](Head h) { return isRiff(h, "WAVE"); }},
    {MediaContent::Midi, [](Head h) { return startsWith(h, "MThd"); }},
    {MediaContent::Mp3, [](Head h) { return startsWith(h, "ID3") || isMpegAudioFrame(h); }},
    {MediaContent::Asf, [](Head h) { return startsWith(h, kAsfHeaderGuid); }},
    {MediaContent::Avi, [](Head h) { return isRiff(h, "AVI "); }},
    {MediaContent::Mpeg,
     [](Head h) {
       return startsWith(h, std::string_view("\0\0\1\xBA", 4)) ||
              startsWith(h, std::string_view("\0\0\1\xB3", 4));
     }},
    {MediaContent::Ogg, [](Head h) { return startsWith(h, "OggS"); }},
    {MediaContent::RiffMidi, [](Head h) { return isRiff(h, "RMID"); }},
    {MediaContent::Mp4, [](Head h) { return startsWith(h, "ftyp", 4); }},
    {MediaContent::Matroska, [](Head h) { return startsWith(h, "\x1A\x45\xDF\xA3"); }},
}};

struct ExtensionKind {
  std::string_view extension;
  MediaContent kind;
};

// Flash items named .fla are played as movies, so they hold a movie too.
constexpr std::array<ExtensionKind, 21> kExtensions = {{
    {".SWF", MediaContent::Swf},      {".FLA", MediaContent::Swf},
    {".WAV", MediaContent::Wav},      {".MID", MediaContent::Midi},
    {".MIDI", MediaContent::Midi},    {".MP3", MediaContent::Mp3},
    {".WMA", MediaContent::Asf},      {".WMV", MediaContent::Asf},
    {".ASF", MediaContent::Asf},      {".AVI", MediaContent::Avi},
    {".MPEG", MediaContent::Mpeg},    {".MPG", MediaContent::Mpeg},
    {".MPE", MediaContent::Mpeg},     {".OGG", MediaContent::Ogg},
    {".OGA", MediaContent::Ogg},      {".OGV", MediaContent::Ogg},
    {".RMI", MediaContent::RiffMidi}, {".MP4", MediaContent::Mp4},
    {".M4A", MediaContent::Mp4},      {".WEBM", MediaContent::Matroska},
    {".MKV", MediaContent::Matroska},
}};

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::optional<ContentKind> sniffContent(std::span<const std::uint8_t> head) {
  if (const PictureFormat picture = pictureFormatOfContent(head); picture.known()) return picture;
  for (const auto& signature : kSignatures) {
    if (signature.matches(head)) return signature.kind;
  }
  return std::nullopt;
}

std::optional<ContentKind> contentKindOfExtension(std::string_view extension) {
  if (const PictureFormat picture = pictureFormatForDottedExtension(extension); picture.known())
    return picture;
  const std::string upper = upperAscii(extension);
  for (const auto& entry : kExtensions) {
    if (entry.extension == upper) return entry.kind;
  }
  return std::nullopt;
}

std::string_view contentKindName(ContentKind kind) {
  static constexpr std::array<std::string_view, 11> names = {
      "SWF", "WAV", "MIDI", "MP3", "ASF", "AVI", "MPEG", "Ogg", "RIFF MIDI", "MPEG-4", "Matroska"};
  if (const auto media = kind.media()) return names[static_cast<std::size_t>(*media)];
  return kind.picture()->shortName;
}

}  // namespace glimmer::pack
