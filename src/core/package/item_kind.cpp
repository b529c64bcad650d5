#include "core/package/item_kind.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/package/media_extensions.h"
#include "core/pictures/picture_format.h"

namespace glimmer {
namespace {

std::string upperCaseAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper;
}

}  // namespace

ItemKind itemKindFromExtension(std::string_view extension) {
  static constexpr std::array<std::string_view, 2> flash = {".SWF", ".FLA"};
  const std::string upper = upperCaseAscii(extension);
  if (std::ranges::find(flash, upper) != flash.end()) return ItemKind::FlashMovie;
  if (mediaKindOfExtension(upper) == MediaKind::Video) return ItemKind::Video;
  const PictureFormat picture = pictureFormatForDottedExtension(upper);
  if (picture.known() && picture->animated) return ItemKind::AnimatedGif;
  return ItemKind::StillPicture;
}

}  // namespace glimmer
