#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace glimmer {

enum class PictureFormat { Jpeg, Png, Tiff, Gif, Bmp, Icon, Wmf, Emf, Unknown };

// The format a file extension selects, compared without regard to case; a leading dot is
// allowed (".JPG" and "jpg" both select JPEG).
PictureFormat pictureFormatForExtension(std::string_view extension);

std::string_view pictureFormatName(PictureFormat format);

// Every extension (lower case, without the dot) the picture loader reads, grouped by format.
std::span<const std::pair<std::string_view, PictureFormat>> pictureExtensions();

}  // namespace glimmer
