#include "core/package/media_extensions.h"

#include <algorithm>
#include <array>
#include <string>

namespace glimmer {
namespace {

constexpr std::array<MediaExtension, 19> Extensions{{
    {".WAV", MediaKind::Sound},  {".MID", MediaKind::Sound}, {".MIDI", MediaKind::Sound},
    {".RMI", MediaKind::Sound},  {".MP3", MediaKind::Sound}, {".WMA", MediaKind::Sound},
    {".OGG", MediaKind::Sound},  {".OGA", MediaKind::Sound}, {".M4A", MediaKind::Sound},
    {".AVI", MediaKind::Video},  {".ASF", MediaKind::Video}, {".WMV", MediaKind::Video},
    {".MPEG", MediaKind::Video}, {".MPG", MediaKind::Video}, {".MPE", MediaKind::Video},
    {".MP4", MediaKind::Video},  {".OGV", MediaKind::Video}, {".WEBM", MediaKind::Video},
    {".MKV", MediaKind::Video},
}};

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace

std::span<const MediaExtension> mediaExtensions() {
  return Extensions;
}

std::optional<MediaKind> mediaKindOfExtension(std::string_view extension) {
  const std::string upper = upperAscii(extension);
  const auto found = std::ranges::find(Extensions, upper, &MediaExtension::extension);
  if (found == Extensions.end()) return std::nullopt;
  return found->kind;
}

}  // namespace glimmer
