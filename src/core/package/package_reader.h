#pragma once

#include <filesystem>

#include "core/package/saver_package.h"
#include "core/system/read_only_file.h"

namespace glimmer {

// The slideshow needs the record tables; the configuration dialog only the trailer and texts.
enum class PackageReadForm { Slideshow, Configuration };

struct TrailerAndLayout {
  TPackageTrailer trailer;
  PackageLayout layout;
};

// Reads and checks the trailer and the magic of an open file. Throws DamagedPackage.
TrailerAndLayout readTrailer(const ReadOnlyFile& file);
TrailerAndLayout readTrailerThrough(const ReadOnlyFile& file, PackageBlock last);

// Opens the file read-only, reads the package and closes the file again. Throws DamagedPackage
// for every way a package can be unusable; nothing read from the file is trusted unchecked.
SaverPackage readSaverPackage(const std::filesystem::path& path, PackageReadForm form);

// The two halves of readSaverPackage on a file the caller keeps open, for a caller that acts on
// the texts (the saver's name) before the record tables are read. Both throw DamagedPackage.
SaverPackage readTrailerAndStrings(const ReadOnlyFile& file, const std::filesystem::path& path);
void readRecordTables(const ReadOnlyFile& file, SaverPackage& package);

// Reads only the trailer and places the blocks up to `last`, for readers that need one block
// without the rest (preview, Flash installer): only the sizes that lead to that block must be
// sound. Throws DamagedPackage.
TrailerAndLayout readTrailerThrough(const std::filesystem::path& path, PackageBlock last);

}  // namespace glimmer
