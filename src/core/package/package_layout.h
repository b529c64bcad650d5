#pragma once

#include <array>
#include <cstdint>

#include "core/package/package_trailer.h"

namespace glimmer {

// The blocks of a package in file order; each starts where the one before ends.
enum class PackageBlock {
  FlashControl,
  Preview,
  WebBanner,
  ExitBanner,
  Logo,
  ItemTable,
  MaskTable,
  EnterSoundTable,
  Background,
  MelodyBlock,
  StringList,
};
inline constexpr std::size_t PackageBlockCount = 11;

// Where everything lies in one saver file, computed from the trailer and checked against the file.
struct PackageLayout {
  std::int64_t fileSize = 0;
  std::int64_t packageStart = 0;
  std::int64_t trailerPosition = 0;
  std::array<std::int64_t, PackageBlockCount> blockStarts{};

  std::int64_t start(PackageBlock block) const {
    return blockStarts[static_cast<std::size_t>(block)];
  }
};

// Throws DamagedPackage when the package start or any block lies outside the package.
PackageLayout computePackageLayout(const TPackageTrailer& trailer, std::int64_t fileSize);

// Places and checks the blocks only up to and including `last`, for a reader that needs no
// more: damage further on does not concern it. The starts of later blocks stay 0.
PackageLayout computePackageLayoutThrough(const TPackageTrailer& trailer, std::int64_t fileSize,
                                          PackageBlock last);

// The stored size of a block as the trailer gives it (the string list has none: 0).
std::int32_t storedBlockSize(const TPackageTrailer& trailer, PackageBlock block);

}  // namespace glimmer
