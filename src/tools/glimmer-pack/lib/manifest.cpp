#include "tools/glimmer-pack/lib/manifest.h"

#include <algorithm>
#include <array>
#include <set>
#include <type_traits>

#include "core/package/damaged_package.h"
#include "core/system/read_only_file.h"
#include "tools/glimmer-pack/lib/effect_set_json.h"
#include "tools/glimmer-pack/lib/json_fields.h"
#include "tools/glimmer-pack/lib/picture_conversion.h"

namespace glimmer::pack {
namespace {

using nlohmann::json;

// Trailer fields that the writer computes from the contents.
const std::set<std::string, std::less<>> kDerivedTrailerFields = {"PackageSize",
                                                                  "ExeSize",
                                                                  "ItemCount",
                                                                  "MelodyCount",
                                                                  "MaskCount",
                                                                  "ItemTableSize",
                                                                  "BackgroundStoredSize",
                                                                  "BackgroundSize",
                                                                  "MaskTableSize",
                                                                  "PreviewSize",
                                                                  "MelodyBlockSize",
                                                                  "WebBannerSize",
                                                                  "FlashControlSize",
                                                                  "ExitBannerStoredSize",
                                                                  "ExitBannerSize",
                                                                  "LogoSize",
                                                                  "LogoStoredSize",
                                                                  "EnterSoundTableSize",
                                                                  "EnterSoundCount"};

struct BlockSlot {
  std::string_view name;
  Bytes PackageContents::*member;
};
constexpr std::array<BlockSlot, 6> kBlockSlots = {{
    {"FlashControl", &PackageContents::flashControl},
    {"Preview", &PackageContents::preview},
    {"WebBanner", &PackageContents::webBanner},
    {"ExitBanner", &PackageContents::exitBanner},
    {"Logo", &PackageContents::logo},
    {"Background", &PackageContents::background},
}};

constexpr std::array<std::string_view, kBlockSlots.size()> kBlockNames = [] {
  std::array<std::string_view, kBlockSlots.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kBlockSlots[i].name;
  return names;
}();

constexpr std::array<std::string_view, 8> kSections = {
    "Executable", "Trailer", "Strings", "Blocks", "Items", "Masks", "EnterSounds", "Melodies"};

// Input files are read like saver files: a pipe, a device or a folder is refused at once instead
// of blocking the build or failing somewhere inside a stream.
Bytes readInputFile(const std::filesystem::path& path) {
  const ReadOnlyFile file(path);
  return file.readAt(0, file.size());
}

Bytes readFile(const std::filesystem::path& path, const std::string& where) {
  try {
    return readInputFile(path);
  } catch (const DamagedPackage& failure) {
    throw ManifestError(where + ": cannot read file " + path.string() + ": " + failure.what());
  }
}

const json& requireObject(const json& value, const std::string& where) {
  if (!value.is_object()) throwManifestError(where + " must be an object");
  return value;
}

std::filesystem::path filePath(const json& value, const std::filesystem::path& base,
                               const std::string& where) {
  if (!value.is_string() || value.get<std::string>().empty()) {
    throwManifestError(where + " must be a file path");
  }
  return base / value.get<std::string>();
}

TPackageTrailer trailerFromJson(const json& object) {
  TPackageTrailer trailer;
  for (const auto& [name, value] : requireObject(object, "Trailer").items()) {
    const std::string where = "Trailer." + name;
    if (kDerivedTrailerFields.contains(name)) continue;
    if (!setKnownField(trailerLayout(), name, value, trailer, where)) {
      throwManifestError(where + " is not a trailer field");
    }
  }
  return trailer;
}

TSCVarSizeInfo stringsFromJson(const json& object) {
  TSCVarSizeInfo strings;
  for (const auto& [name, value] : requireObject(object, "Strings").items()) {
    const std::string where = "Strings." + name;
    bool known = false;
    for (const auto& field : saverStringsInFileOrder()) {
      if (field.name != name) continue;
      std::string text =
          name == "EffectSet" ? effectSetFromJson(value, where) : textFromJson(value, where);
      if (text.size() > 0xFFFF) throwManifestError(where + " is longer than 65535 bytes");
      strings.*field.member = std::move(text);
      known = true;
    }
    if (!known) throwManifestError(where + " is not a string of the package");
  }
  return strings;
}

// An item's own effect set has room for 251 numbers.
std::string itemEffectFromJson(const json& value, const std::string& where) {
  constexpr std::size_t capacity = 251;
  std::string effects = effectSetFromJson(value, where);
  if (effects.size() > capacity) {
    throwManifestError(where + " holds more than " + std::to_string(capacity) + " effects");
  }
  return effects;
}

// The runtime reads only its own picture formats and shows pixels as stored: other formats are
// converted and JPEGs turned upright here, before the checks see the item.
void prepareItemPicture(EmbeddedEntry<TItemRecord>& entry, const std::string& where,
                        ManifestNotes* notes) {
  if (!entry.data) return;
  std::optional<PreparedPicture> prepared;
  try {
    prepared = preparePicture(*entry.data, entry.record.Extension);
  } catch (const std::runtime_error& error) {
    throwManifestError(where + ": " + error.what());
  }
  if (!prepared) return;
  if (notes != nullptr) notes->push_back(where + ": " + prepared->change);
  entry.data = std::move(prepared->bytes);
  if (!prepared->extension.empty()) entry.record.Extension = prepared->extension;
}

template <class Record>
EmbeddedEntry<Record> entryFromJson(std::span<const FieldSpec<Record>> layout, const json& object,
                                    const std::filesystem::path& base, const std::string& where,
                                    ManifestNotes* notes) {
  EmbeddedEntry<Record> entry;
  std::optional<bool> packed;
  for (const auto& [name, value] : requireObject(object, where).items()) {
    const std::string fieldWhere = where + "." + name;
    if (name == "File") {
      entry.data = readFile(filePath(value, base, fieldWhere), fieldWhere);
    } else if (name == "Packed") {
      if (!value.is_boolean()) throwManifestError(fieldWhere + " must be true or false");
      packed = value.template get<bool>();
    } else if constexpr (std::is_same_v<Record, TItemRecord>) {
      if (name == "ItemEffect" && value.is_array()) {
        entry.record.ItemEffect = itemEffectFromJson(value, fieldWhere);
      } else if (!setKnownField(layout, name, value, entry.record, fieldWhere)) {
        throwManifestError(fieldWhere + " is not a field of this record");
      }
    } else if (!setKnownField(layout, name, value, entry.record, fieldWhere)) {
      throwManifestError(fieldWhere + " is not a field of this record");
    }
  }
  if constexpr (std::is_same_v<Record, TItemRecord>) {
    const auto file = object.find("File");
    const bool named = file != object.end() && file->is_string();
    prepareItemPicture(
        entry, named ? where + " (" + file->template get<std::string>() + ")" : where, notes);
  }
  // Without an explicit choice, a record keeps the storage its stored fields describe.
  entry.pack = packed.value_or(!object.contains("PackedSize") || entry.record.PackedSize > 0);
  return entry;
}

template <class Record>
std::vector<EmbeddedEntry<Record>> entriesFromJson(std::span<const FieldSpec<Record>> layout,
                                                   const json& manifest, const char* key,
                                                   const std::filesystem::path& base,
                                                   ManifestNotes* notes) {
  std::vector<EmbeddedEntry<Record>> entries;
  if (!manifest.contains(key)) return entries;
  const json& list = manifest.at(key);
  if (!list.is_array()) throwManifestError(std::string(key) + " must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    entries.push_back(entryFromJson(layout, list[i], base,
                                    std::string(key) + "[" + std::to_string(i) + "]", notes));
  }
  return entries;
}

void blocksFromJson(const json& object, const std::filesystem::path& base,
                    PackageContents& contents) {
  for (const auto& [name, value] : requireObject(object, "Blocks").items()) {
    const std::string where = "Blocks." + name;
    bool known = false;
    for (const auto& slot : kBlockSlots) {
      if (slot.name != name) continue;
      contents.*slot.member = readFile(filePath(value, base, where), where);
      known = true;
    }
    if (!known) throwManifestError(where + " is not a block of the package");
  }
}

}  // namespace

PackageContents contentsFromManifest(const json& manifest, const std::filesystem::path& base,
                                     ManifestNotes* notes) {
  requireObject(manifest, "The manifest");
  for (const auto& [name, value] : manifest.items()) {
    if (std::ranges::find(kSections, name) == kSections.end())
      throwManifestError(name + " is not a section of a manifest");
  }
  PackageContents contents;
  if (manifest.contains("Executable")) {
    contents.executable =
        readFile(filePath(manifest["Executable"], base, "Executable"), "Executable");
  }
  if (manifest.contains("Trailer")) contents.trailer = trailerFromJson(manifest["Trailer"]);
  if (manifest.contains("Strings")) contents.strings = stringsFromJson(manifest["Strings"]);
  if (manifest.contains("Blocks")) blocksFromJson(manifest["Blocks"], base, contents);
  contents.items = entriesFromJson(itemRecordLayout(), manifest, "Items", base, notes);
  contents.masks = entriesFromJson(maskRecordLayout(), manifest, "Masks", base, notes);
  contents.enterSounds =
      entriesFromJson(enterSoundRecordLayout(), manifest, "EnterSounds", base, notes);
  contents.melodies = entriesFromJson(melodyRecordLayout(), manifest, "Melodies", base, notes);
  return contents;
}

std::span<const std::string_view> manifestSections() {
  return kSections;
}

std::span<const std::string_view> manifestBlockNames() {
  return kBlockNames;
}

bool isDerivedTrailerField(std::string_view name) {
  return kDerivedTrailerFields.contains(name);
}

PackageContents loadManifestFile(const std::filesystem::path& manifestPath) {
  return contentsFromManifest(readManifestJson(manifestPath), manifestPath.parent_path());
}

json readManifestJson(const std::filesystem::path& manifestPath) {
  Bytes text;
  try {
    text = readInputFile(manifestPath);
  } catch (const DamagedPackage& failure) {
    throw ManifestError(std::string("cannot read the manifest: ") + failure.what());
  }
  json manifest;
  try {
    manifest = json::parse(text);
  } catch (const json::parse_error& error) {
    throw ManifestError("the manifest is not valid JSON: " + std::string(error.what()));
  }
  return manifest;
}

PackageContents contentsFromManifest(const nlohmann::ordered_json& manifest,
                                     const std::filesystem::path& base) {
  return contentsFromManifest(json::parse(manifest.dump()), base);
}

nlohmann::ordered_json describePackage(const SaverPackage& package) {
  nlohmann::ordered_json out;
  out["Trailer"] = fieldsToJson(trailerLayout(), package.trailer);
  nlohmann::ordered_json strings = nlohmann::ordered_json::object();
  for (const auto& field : saverStringsInFileOrder()) {
    strings[std::string(field.name)] = decodeWindows1252(package.strings.*field.member);
  }
  strings["EffectSet"] = effectSetToJson(package.strings.EffectSet);
  out["Strings"] = strings;
  auto list = [](auto layout, const auto& records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& record : records) array.push_back(fieldsToJson(layout, record));
    return array;
  };
  out["Items"] = list(itemRecordLayout(), package.items);
  for (std::size_t i = 0; i < package.items.size(); ++i) {
    out["Items"][i]["ItemEffect"] = effectSetToJson(package.items[i].ItemEffect);
  }
  out["Masks"] = list(maskRecordLayout(), package.masks);
  out["EnterSounds"] = list(enterSoundRecordLayout(), package.enterSounds);
  out["Melodies"] = list(melodyRecordLayout(), package.melodies);
  return out;
}

}  // namespace glimmer::pack
