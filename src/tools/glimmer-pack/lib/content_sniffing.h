#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/pictures/picture_format.h"

namespace glimmer::pack {

// The movies and sounds a package stores, as their first bytes tell them apart. Pictures are the
// runtime's own picture formats.
enum class MediaContent {
  Swf,
  Wav,
  Midi,
  Mp3,
  Asf,
  Avi,
  Mpeg,
  Ogg,
  RiffMidi,
  Mp4,
  Matroska,
};

// What a file holds: one of the runtime's picture formats or a movie or sound. Made from either
// without ceremony, so that a format compares with a kind as it stands.
class ContentKind {
 public:
  ContentKind(PictureFormat picture) : picture_(picture) {}
  ContentKind(MediaContent media) : media_(media) {}

  PictureFormat picture() const { return picture_; }
  std::optional<MediaContent> media() const { return media_; }

  bool operator==(const ContentKind&) const = default;

 private:
  PictureFormat picture_;
  std::optional<MediaContent> media_;
};

// How many leading bytes of a file the sniffing needs at most.
inline constexpr std::size_t SniffedHeadSize = 64;
static_assert(SniffedHeadSize >= PictureSignatureBytes);

// The kind the leading bytes show; nothing when they match no kind known here.
std::optional<ContentKind> sniffContent(std::span<const std::uint8_t> head);

// The kind a file with this extension (with its dot, any case) must hold; nothing when the
// extension is not one the builder knows.
std::optional<ContentKind> contentKindOfExtension(std::string_view extension);

// A short name for messages: "JPEG", "PNG", ...
std::string_view contentKindName(ContentKind kind);

}  // namespace glimmer::pack
