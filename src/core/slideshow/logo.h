#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/package/package_trailer.h"

namespace glimmer {

// Reads the logo from its extracted file: the picture over its transparent colour, made opaque,
// and then every pixel of the transparent colour cleared to transparent black (unless the
// package says the logo has none). Silent on failure: no logo when the package has none or the
// file cannot be read.
std::optional<Bitmap32> LoadLogo(const TPackageTrailer& trailer,
                                 const std::filesystem::path& logoFile);

// Blends the logo onto a slide at the package's logo position and offsets.
void DrawLogo(Bitmap32& target, std::optional<Bitmap32>& logo, const TPackageTrailer& trailer);

}  // namespace glimmer
