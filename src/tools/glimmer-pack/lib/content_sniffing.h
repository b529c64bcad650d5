#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace glimmer::pack {

// The kinds of file a package stores, as their first bytes tell them apart.
enum class ContentKind {
  Jpeg,
  Png,
  Gif,
  Bmp,
  Tiff,
  Icon,
  Wmf,
  Emf,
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

// How many leading bytes of a file the sniffing needs at most.
inline constexpr std::size_t SniffedHeadSize = 64;

// The kind the leading bytes show; nothing when they match no kind known here.
std::optional<ContentKind> sniffContent(std::span<const std::uint8_t> head);

// The kind a file with this extension (with its dot, any case) must hold; nothing when the
// extension is not one the builder knows.
std::optional<ContentKind> contentKindOfExtension(std::string_view extension);

// A short name for messages: "JPEG", "PNG", ...
std::string_view contentKindName(ContentKind kind);

}  // namespace glimmer::pack
