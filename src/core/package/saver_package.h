#pragma once

#include <filesystem>
#include <vector>

#include "core/package/package_layout.h"
#include "core/package/package_records.h"
#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"

namespace glimmer {

// Everything read from a package at start: the trailer (ExeSize holds the real file size), the
// texts and, for the slideshow, the four record tables.
struct SaverPackage {
  std::filesystem::path path;
  TPackageTrailer trailer;
  PackageLayout layout;
  TSCVarSizeInfo strings;
  std::vector<TItemRecord> items;
  std::vector<TMaskRecord> masks;
  std::vector<TEnterSoundRecord> enterSounds;
  std::vector<TMelodyRecord> melodies;

  std::int64_t packageStart() const { return layout.packageStart; }
  std::int64_t melodyBlockStart() const { return layout.start(PackageBlock::MelodyBlock); }
};

}  // namespace glimmer
