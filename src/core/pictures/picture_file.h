#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glimmer {

// The whole file, refusing files above kMaxPictureFileBytes; throws PictureError.
std::vector<std::uint8_t> readPictureFile(const std::filesystem::path& path);

}  // namespace glimmer
