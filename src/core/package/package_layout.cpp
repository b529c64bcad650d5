#include "core/package/package_layout.h"

#include <algorithm>
#include <string>

#include "core/package/damaged_package.h"

namespace glimmer {

std::int32_t storedBlockSize(const TPackageTrailer& trailer, PackageBlock block) {
  switch (block) {
    case PackageBlock::FlashControl:
      return trailer.FlashControlSize;
    case PackageBlock::Preview:
      return trailer.PreviewSize;
    case PackageBlock::WebBanner:
      return trailer.WebBannerSize;
    case PackageBlock::ExitBanner:
      return trailer.ExitBannerStoredSize;
    case PackageBlock::Logo:
      return trailer.LogoStoredSize;
    case PackageBlock::ItemTable:
      return trailer.ItemTableSize;
    case PackageBlock::MaskTable:
      return trailer.MaskTableSize;
    case PackageBlock::EnterSoundTable:
      return trailer.EnterSoundTableSize;
    case PackageBlock::Background:
      return trailer.BackgroundStoredSize;
    case PackageBlock::MelodyBlock:
      return trailer.MelodyBlockSize;
    case PackageBlock::StringList:
      return 0;
  }
  return 0;
}

PackageLayout computePackageLayoutThrough(const TPackageTrailer& trailer, std::int64_t fileSize,
                                          PackageBlock last) {
  const auto trailerAndMagic = static_cast<std::int64_t>(TrailerAndMagicSize);
  if (fileSize < trailerAndMagic) throw DamagedPackage("file is shorter than a trailer");
  if (trailer.PackageSize < trailerAndMagic || trailer.PackageSize > fileSize) {
    throw DamagedPackage("PackageSize " + std::to_string(trailer.PackageSize) +
                         " does not fit the file");
  }
  PackageLayout layout;
  layout.fileSize = fileSize;
  layout.packageStart = fileSize - trailer.PackageSize;
  layout.trailerPosition = fileSize - trailerAndMagic;

  // Sizes are summed as stored, in 64 bits so that no sum of 32-bit fields can overflow. A size of
  // zero or less means the block is absent; what matters is that no block leaves the package.
  std::int64_t position = layout.packageStart;
  for (std::size_t index = 0; index <= static_cast<std::size_t>(last); ++index) {
    const auto block = static_cast<PackageBlock>(index);
    if (position < layout.packageStart || position > layout.trailerPosition) {
      throw DamagedPackage("block " + std::to_string(index + 1) + " starts outside the package");
    }
    layout.blockStarts[index] = position;
    const std::int64_t size = storedBlockSize(trailer, block);
    if (std::max<std::int64_t>(size, 0) > layout.trailerPosition - position) {
      throw DamagedPackage("block " + std::to_string(index + 1) + " runs past the package");
    }
    position += size;
  }
  return layout;
}

PackageLayout computePackageLayout(const TPackageTrailer& trailer, std::int64_t fileSize) {
  return computePackageLayoutThrough(trailer, fileSize, PackageBlock::StringList);
}

}  // namespace glimmer
