#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/package/package_records.h"
#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"

namespace glimmer {

using Bytes = std::vector<std::uint8_t>;

// One record with the file it locates. With data, the writer places the file and fills in
// DataOffset, DataSize and PackedSize; without, the record is written exactly as given.
template <class Record>
struct EmbeddedEntry {
  Record record;
  std::optional<Bytes> data;
  bool pack = true;
};

// Everything a saver package holds. The writer derives every size, count and offset from the
// contents; the remaining trailer fields and all texts are written as given.
struct PackageContents {
  Bytes executable;  // the program the package is appended to
  TPackageTrailer trailer;
  TSCVarSizeInfo strings;
  Bytes flashControl;  // stored as is
  Bytes preview;       // stored as is
  Bytes webBanner;     // stored as is
  Bytes exitBanner;    // packed
  Bytes logo;          // packed
  Bytes background;    // packed
  std::vector<EmbeddedEntry<TItemRecord>> items;
  std::vector<EmbeddedEntry<TMaskRecord>> masks;
  std::vector<EmbeddedEntry<TEnterSoundRecord>> enterSounds;
  std::vector<EmbeddedEntry<TMelodyRecord>> melodies;
};

// Called after each embedded file is placed: done and total counts of files.
using WriteProgress = std::function<void(std::size_t done, std::size_t total)>;

// Throws std::invalid_argument naming the field when something cannot be stored (a string longer
// than 65535 bytes, a text too long for its record field, a package larger than 2 GiB).
Bytes buildSaverPackage(const PackageContents& contents, const WriteProgress& progress = {});
// Writes the saver so that it appears whole or not at all. A failure to write throws
// std::system_error naming `output`.
void writeSaverPackage(const PackageContents& contents, const std::filesystem::path& output,
                       const WriteProgress& progress = {});

// zlib stream of the bytes, as the package stores packed files.
Bytes zlibPack(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
