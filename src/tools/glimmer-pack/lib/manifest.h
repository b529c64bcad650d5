#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/package/package_writer.h"
#include "core/package/saver_package.h"

namespace glimmer::pack {

// A manifest that cannot be used; the message names the field.
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the reader changed on the way, one line each: "Items[2] (x.webp): converted from WebP to
// PNG".
using ManifestNotes = std::vector<std::string>;

// Reads a manifest: every trailer field, string and record field by its own name, files by path
// relative to `baseFolder`. Sizes, counts and offsets are derived by the writer; where a manifest
// carries them (as the output of `inspect --json` does) they are accepted and recomputed. Item
// pictures the runtime cannot show as they are are converted (see picture_conversion.h), each
// noted in `notes` when given.
PackageContents contentsFromManifest(const nlohmann::json& manifest,
                                     const std::filesystem::path& baseFolder,
                                     ManifestNotes* notes = nullptr);
PackageContents loadManifestFile(const std::filesystem::path& manifestPath);
// The manifest's JSON as it stands; throws ManifestError when it cannot be read or parsed.
nlohmann::json readManifestJson(const std::filesystem::path& manifestPath);

PackageContents contentsFromManifest(const nlohmann::ordered_json& manifest,
                                     const std::filesystem::path& baseFolder);

// The manifest's sections, and the names of its blocks (`Blocks`), as the reader takes them.
std::span<const std::string_view> manifestSections();
std::span<const std::string_view> manifestBlockNames();
// Trailer fields the writer derives from the contents (sizes and counts); a manifest may carry
// them, but they are recomputed.
bool isDerivedTrailerField(std::string_view name);

// Every field of a read package by name, in file order; a valid manifest apart from file paths.
// Effect sets (`EffectSet`, `ItemEffect`) are written as lists of effect numbers.
nlohmann::ordered_json describePackage(const SaverPackage& package);

}  // namespace glimmer::pack
