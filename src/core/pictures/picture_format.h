#pragma once

#include <string_view>

namespace glimmer {

enum class PictureFormat { Jpeg, Png, Tiff, Gif, Bmp, Icon, Wmf, Emf, Unknown };

// The format a file extension selects, compared without regard to case; a leading dot is
// allowed (".JPG" and "jpg" both select JPEG).
PictureFormat pictureFormatForExtension(std::string_view extension);

std::string_view pictureFormatName(PictureFormat format);

}  // namespace glimmer
