#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace glimmer {

// What a time-based media file of a package is played as.
enum class MediaKind { Sound, Video };

struct MediaExtension {
  // Upper case, with the dot.
  std::string_view extension;
  MediaKind kind;
};

// Every sound and video extension the runtime plays: video items, melodies and enter sounds.
// The media players open these (and only these), the slideshow takes the videos among them as
// video items, and the package builder refuses any other sound or video file. Pictures and Flash
// movies have their own lists (picture_format.h, item_kind.h).
std::span<const MediaExtension> mediaExtensions();

// The kind of `extension` (with its dot, any case); nothing when the runtime plays no such file.
std::optional<MediaKind> mediaKindOfExtension(std::string_view extension);

}  // namespace glimmer
