#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/package/package_records.h"
#include "core/package/package_trailer.h"
#include "core/package/saver_strings.h"

namespace glimmer::pack {

// Longest display time the builder accepts, for `Seconds` and an item's `ItemSeconds`: one day,
// the time a Flash movie with a negative `ItemSeconds` is given.
inline constexpr std::int32_t MaxDisplaySeconds = 86400;
// Caption sizes whose magnitude lies below this many points (1 to 3; 0 is the default size) draw
// text less than four pixels high.
inline constexpr std::int32_t MinReadableCaptionPoints = 4;

enum class Severity { Error, Warning };

struct Finding {
  Severity severity = Severity::Error;
  std::string message;  // names the record by its list and index, and its file where known
  bool operator==(const Finding&) const = default;
};

// One embedded file as the checks see it: its leading bytes (nothing when they are not at hand),
// the file it came from, for messages (empty when unknown), and why its data could not be read
// back from a saver (empty when it could).
struct CheckedFile {
  std::optional<std::vector<std::uint8_t>> head;
  std::string name;
  std::string unreadable;
};

// What a saver holds, from a manifest about to be built or from a saver read back.
struct CheckedPackage {
  TPackageTrailer trailer;
  TSCVarSizeInfo strings;
  std::vector<TItemRecord> items;
  std::vector<TMaskRecord> masks;
  std::vector<TEnterSoundRecord> enterSounds;
  std::vector<TMelodyRecord> melodies;
  // Indexed like the records above.
  std::vector<CheckedFile> itemFiles, maskFiles, enterSoundFiles, melodyFiles;
  bool hasPreview = false;
  // The logo picture leaves some of its own pixels (partly) transparent; known only when building.
  bool logoHasOwnTransparency = false;
  std::string logoName;  // the logo's file, for messages (empty when unknown)
  // The preview picture's first bytes and file (no head when there is none).
  CheckedFile previewFile;
};

// Every finding, records in file order, each record's findings in the order of its fields.
std::vector<Finding> checkPackage(const CheckedPackage& package);

}  // namespace glimmer::pack
