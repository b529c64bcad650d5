#include "core/pictures/picture_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace glimmer {

PictureFormat pictureFormatForExtension(std::string_view extension) {
  if (extension.starts_with('.')) extension.remove_prefix(1);
  std::string lower(extension);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const PictureFormatEntry& entry : pictureFormats()) {
    if (std::ranges::find(entry.extensions, lower) != entry.extensions.end())
      return PictureFormat(entry);
  }
  return {};
}

PictureFormat pictureFormatForDottedExtension(std::string_view extension) {
  if (!extension.starts_with('.')) return {};
  return pictureFormatForExtension(extension);
}

PictureFormat pictureFormatNamed(std::string_view shortName) {
  for (const PictureFormatEntry& entry : pictureFormats()) {
    if (entry.shortName == shortName) return PictureFormat(entry);
  }
  return {};
}

PictureFormat pictureFormatOfContent(PictureBytes head) {
  for (const PictureFormatEntry& entry : pictureFormats()) {
    if (entry.hasSignature(head)) return PictureFormat(entry);
  }
  return {};
}

}  // namespace glimmer
