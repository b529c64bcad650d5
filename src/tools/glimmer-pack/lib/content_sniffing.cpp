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

std::uint16_t word(Head head, std::size_t at) {
  return static_cast<std::uint16_t>(head[at] | (head[at + 1] << 8));
}

bool isRiff(Head head, std::string_view form) {
  return startsWith(head, "RIFF") && startsWith(head, form, 8);
}

// A metafile without the placeable header begins with its own: type 1 (memory) or 2 (disk),
// a header of 9 words and version 1.0 or 3.0.
bool isPlainWmf(Head head) {
  if (head.size() < 6) return false;
  const std::uint16_t type = word(head, 0);
  const std::uint16_t version = word(head, 4);
  return (type == 1 || type == 2) && word(head, 2) == 9 && (version == 0x0100 || version == 0x0300);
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
  ContentKind kind;
  bool (*matches)(Head);
};

const std::array<Signature, 19> kSignatures = {{
    {ContentKind::Jpeg, [](Head h) { return startsWith(h, "\xFF\xD8\xFF"); }},
    {ContentKind::Png, [](Head h) { return startsWith(h, "\x89PNG\r\n\x1A\n"); }},
    {ContentKind::Gif, [](Head h) { return startsWith(h, "GIF87a") || startsWith(h, "GIF89a"); }},
    {ContentKind::Bmp, [](Head h) { return startsWith(h, "BM"); }},
    {ContentKind::Tiff,
     [](Head h) {
       return startsWith(h, std::string_view("II*\0", 4)) ||
              startsWith(h, std::string_view("MM\0*", 4));
     }},
    {ContentKind::Icon, [](Head h) { return startsWith(h, std::string_view("\0\0\1\0", 4)); }},
    {ContentKind::Wmf, [](Head h) { return startsWith(h, "\xD7\xCD\xC6\x9A") || isPlainWmf(h); }},
    {ContentKind::Emf,
     [](Head h) {
       return startsWith(h, std::string_view("\1\0\0\0", 4)) && startsWith(h, " EMF", 40);
     }},
    {ContentKind::Swf,
     [](Head h) { return startsWith(h, "FWS") || startsWith(h, "CWS") || startsWith(h, "ZWS"); }},
    {ContentKind::Wav, [](Head h) { return isRiff(h, "WAVE"); }},
    {ContentKind::Midi, [](Head h) { return startsWith(h, "MThd"); }},
    {ContentKind::Mp3, [](Head h) { return startsWith(h, "ID3") || isMpegAudioFrame(h); }},
    {ContentKind::Asf, [](Head h) { return startsWith(h, kAsfHeaderGuid); }},
    {ContentKind::Avi, [](Head h) { return isRiff(h, "AVI "); }},
    {ContentKind::Mpeg,
     [](Head h) {
       return startsWith(h, std::string_view("\0\0\1\xBA", 4)) ||
              startsWith(h, std::string_view("\0\0\1\xB3", 4));
     }},
    {ContentKind::Ogg, [](Head h) { return startsWith(h, "OggS"); }},
    {ContentKind::RiffMidi, [](Head h) { return isRiff(h, "RMID"); }},
    {ContentKind::Mp4, [](Head h) { return startsWith(h, "ftyp", 4); }},
    {ContentKind::Matroska, [](Head h) { return startsWith(h, "\x1A\x45\xDF\xA3"); }},
}};

struct ExtensionKind {
  std::string_view extension;
  ContentKind kind;
};

// Flash items named .fla are played as movies, so they hold a movie too.
constexpr std::array<ExtensionKind, 36> kExtensions = {{
    {".JPG", ContentKind::Jpeg},  {".JPEG", ContentKind::Jpeg},     {".JPE", ContentKind::Jpeg},
    {".JFIF", ContentKind::Jpeg}, {".PNG", ContentKind::Png},       {".GIF", ContentKind::Gif},
    {".BMP", ContentKind::Bmp},   {".RLE", ContentKind::Bmp},       {".DIB", ContentKind::Bmp},
    {".TIF", ContentKind::Tiff},  {".TIFF", ContentKind::Tiff},     {".FAX", ContentKind::Tiff},
    {".ICO", ContentKind::Icon},  {".WMF", ContentKind::Wmf},       {".EMF", ContentKind::Emf},
    {".SWF", ContentKind::Swf},   {".FLA", ContentKind::Swf},       {".WAV", ContentKind::Wav},
    {".MID", ContentKind::Midi},  {".MIDI", ContentKind::Midi},     {".MP3", ContentKind::Mp3},
    {".WMA", ContentKind::Asf},   {".WMV", ContentKind::Asf},       {".ASF", ContentKind::Asf},
    {".AVI", ContentKind::Avi},   {".MPEG", ContentKind::Mpeg},     {".MPG", ContentKind::Mpeg},
    {".MPE", ContentKind::Mpeg},  {".OGG", ContentKind::Ogg},       {".OGA", ContentKind::Ogg},
    {".OGV", ContentKind::Ogg},   {".RMI", ContentKind::RiffMidi},  {".MP4", ContentKind::Mp4},
    {".M4A", ContentKind::Mp4},   {".WEBM", ContentKind::Matroska}, {".MKV", ContentKind::Matroska},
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
  for (const auto& signature : kSignatures) {
    if (signature.matches(head)) return signature.kind;
  }
  return std::nullopt;
}

std::optional<ContentKind> contentKindOfExtension(std::string_view extension) {
  const std::string upper = upperAscii(extension);
  for (const auto& entry : kExtensions) {
    if (entry.extension == upper) return entry.kind;
  }
  return std::nullopt;
}

std::string_view contentKindName(ContentKind kind) {
  static constexpr std::array<std::string_view, 19> names = {
      "JPEG", "PNG", "GIF", "BMP", "TIFF", "ICO", "WMF",       "EMF",    "SWF",     "WAV",
      "MIDI", "MP3", "ASF", "AVI", "MPEG", "Ogg", "RIFF MIDI", "MPEG-4", "Matroska"};
  return names[static_cast<std::size_t>(kind)];
}

}  // namespace glimmer::pack
