#pragma once

#include <filesystem>

#include "core/package/read_only_file.h"
#include "core/package/saver_package.h"

namespace glimmer {

// The slideshow needs the record tables; the configuration dialog only the trailer and texts.
enum class PackageReadForm { Slideshow, Configuration };

struct TrailerAndLayout {
  TPackageTrailer trailer;
  PackageLayout layout;
};

// Reads and checks the trailer and the magic of an open file. Throws DamagedPackage.
TrailerAndLayout readTrailer(const ReadOnlyFile& file);

// Opens the file read-only, reads the package and closes the file again. Throws DamagedPackage
// for every way a package can be unusable; nothing read from the file is trusted unchecked.
SaverPackage readSaverPackage(const std::filesystem::path& path, PackageReadForm form);

// Reads only the trailer, for readers that need it without the rest (preview, Flash installer).
TrailerAndLayout readTrailer(const std::filesystem::path& path);

}  // namespace glimmer
