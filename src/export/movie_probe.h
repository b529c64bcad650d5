#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/graphics/rect.h"

namespace glimmer {

// What the first picture stream of a movie file is, as GStreamer decodes it.
struct MovieProbe {
  // The pictures' natural rectangle (0, 0, width, height); empty when none decodes.
  Rect picture;
  // The whole file's play time, when the file tells it.
  std::optional<std::uint32_t> durationMs;
  // Why no picture decodes, in words for the user.
  std::string failure;
};

// Decodes the first picture of `file`, giving up after a few seconds of wall time.
MovieProbe probeMovie(const std::filesystem::path& file);

}  // namespace glimmer
